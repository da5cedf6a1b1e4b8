#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    authoredClick.Invoke();
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) Press();
}

}  // namespace engine

#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) onClick.Invoke();
}

}  // namespace engine

#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) SetIsOn(!isOn);
}

}  // namespace engine

#include "engine/ui/Toggle.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) SetIsOn(!isOn);
}

void Toggle::DescribeFields(FieldTable<Toggle>& table) {
    // Loading sets values without notifying, as nobody listens yet.
    table.Inherit<Selectable>().Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
}

}  // namespace engine

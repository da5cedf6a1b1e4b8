#pragma once

// An on/off switch: a click flips it when it is interactable. OnValueChanged carries the new state and
// is raised only when the state really changes.

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldTable<Toggle>& table);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // For loading a stored state without running the handlers.
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    UIEvent<bool>& OnValueChanged() { return onValueChanged; }
    const UIEvent<bool>& OnValueChanged() const { return onValueChanged; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    bool isOn = true;
    UIEvent<bool> onValueChanged;
};

}  // namespace engine

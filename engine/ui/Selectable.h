#pragma once

// The base of the controls the player operates (button, toggle, slider, drop-down, text input): an
// interactable flag that, with every canvas group above, decides whether the control reacts.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class Selectable : public Component {
public:
    // "interactable"; every control's table starts with it.
    static void DescribeFields(FieldTable<Selectable>& table);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and every canvas group above interactable.
    bool IsInteractable() const;

protected:
    Selectable() = default;

    // Active, enabled and interactable: what a pointer event needs before the control reacts.
    bool AcceptsPointer() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable = true;
};

}  // namespace engine

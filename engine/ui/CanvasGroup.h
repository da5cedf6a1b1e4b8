#pragma once

// Fades and gates a whole UI subtree at once: its alpha multiplies into every graphic below it, and
// below a group that is not interactable no control reacts, below one that does not block raycasts no
// element takes the pointer. Disabled groups count for nothing.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    static void DescribeFields(FieldTable<CanvasGroup>& table);

    // What the groups on an object and on all of its ancestors add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Alpha multiplied, the two flags ANDed, over the enabled groups from the object up to the root.
    static Effect EffectAt(const GameObject& object);

    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

/*
 * Works out what the canvas groups around an object do to it by walking the hierarchy upwards on
 * each request. Nothing is cached, so a changed group or a moved object counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    // Starts out neutral, so an object with no enabled group around it is opaque, interactable and
    // blocking.
    Effect effect;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            // Groups at 0.5 on both the object and its parent leave 0.25.
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return effect;
}

void CanvasGroup::SetAlpha(float value) {
    alpha = Mathf::Clamp01(value);
}

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& table) {
    table.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace engine

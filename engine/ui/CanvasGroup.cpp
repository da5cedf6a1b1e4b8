#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    Effect effect;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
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

}  // namespace engine

#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Services.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(animators,
                  [&animator](const Ref<Animator>& entry) { return !entry || entry.Get() == &animator; });
}

void AnimationSystem::OnUpdate() {
    // A snapshot: events may enable, disable or destroy animators.
    evaluated = animators;
    for (const Ref<Animator>& entry : evaluated) {
        Animator* animator = entry.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        // The component's own view of the world's clock, which an enabled one has since its Awake.
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Evaluate(unscaled ? animator->UnscaledDeltaTime() : animator->DeltaTime());
    }
}

void AnimationSystem::OnAfterUpdate() {
    for (const Ref<Animator>& entry : std::exchange(evaluated, {})) {
        Animator* animator = entry.Get();
        if (animator && animator->IsActiveAndEnabled()) animator->RunInverseKinematics();
    }
}

}  // namespace engine

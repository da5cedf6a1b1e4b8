#pragma once

// The world system that plays animators: at the update stage every enabled animator evaluates (in
// the order they were enabled), then at the after-update stage each one evaluated this frame runs its IK
// pass. Register it with World::AddSystem<AnimationSystem>(); an animator cannot be enabled without it.

#include <vector>

#include "engine/core/IWorldSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

class AnimationSystem : public IWorldSystem {
public:
    void OnUpdate() override;
    void OnAfterUpdate() override;

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);

    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animator>> evaluated;
};

}  // namespace engine

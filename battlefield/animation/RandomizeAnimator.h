#pragma once

// Varies an animator at start: a randomly chosen controller (never the last of the list) and playback
// speed, or, with a start delay, a still animator that then plays at speed 1.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Random;
}  // namespace engine

namespace Game::Scripts::Units {

class RandomizeAnimator final : public engine::Component {
public:
    // The random speed lies in 1 +/- this, both included.
    static constexpr float SpeedSpread = 0.2f;

    static void DescribeFields(engine::FieldTable<RandomizeAnimator>& t);

    void Construct(engine::Random& random);

    engine::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(engine::Animator* animator) { _animator = engine::Ref(animator); }

    std::vector<engine::AnimatorControllerHandle> _controllers;
    // Seconds of scaled time the animator stands still first; 0 or less: none.
    float animatorStartDelay = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine StartRoutine();

    engine::Ref<engine::Animator> _animator;
    // A world service, which outlives every object.
    engine::Random* _random = nullptr;
};

}  // namespace Game::Scripts::Units

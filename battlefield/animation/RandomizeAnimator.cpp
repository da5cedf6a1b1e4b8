/*
 * Gives an animator a random controller and playback speed so that copies of the same object don't
 * move in step. The random generator must be injected through Construct and the animator set
 * before Start, which throws if either is missing. Start then launches StartRoutine, which draws
 * the controller through DrawVariantIndex, sets the speed and may wait out a delay.
 */
#include "battlefield/animation/RandomizeAnimator.h"

#include <stdexcept>

#include "battlefield/animation/VariantDraw.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"

namespace Game::Scripts::Units {

void RandomizeAnimator::DescribeFields(engine::FieldTable<RandomizeAnimator>& t) {
    t.Property("_animator", &RandomizeAnimator::Animator, &RandomizeAnimator::SetAnimator)
        .Field("_controllers", &RandomizeAnimator::_controllers)
        .Field("animatorStartDelay", &RandomizeAnimator::animatorStartDelay);
}

void RandomizeAnimator::Construct(engine::Random& random) {
    _random = &random;
}

void RandomizeAnimator::Start() {
    if (_random == nullptr) {
        throw std::logic_error("RandomizeAnimator on '" + GetGameObject().Path() +
                               "' has no random generator");
    }
    if (!_animator) {
        throw std::logic_error("RandomizeAnimator on '" + GetGameObject().Path() + "' has no animator");
    }
    engine::StartRoutine(*this, StartRoutine());
}

engine::Routine RandomizeAnimator::StartRoutine() {
    engine::Random& random = *_random;
    // With three controllers the draw gives index 0 or 1; with an empty list it gives none, and
    // the animator keeps the controller it has.
    if (const auto index = DrawVariantIndex(random, _controllers.size())) {
        const engine::AnimatorControllerHandle& chosen = _controllers[*index];
        if (chosen.IsSet()) {
            _animator->SetController(chosen.asset);
        } else {
            engine::Log::Error("RandomizeAnimator on '" + GetGameObject().Path() + "': controller " +
                               std::to_string(*index) + " is not set; the animator keeps its own");
        }
    }
    // A SpeedSpread of 0.2 gives a speed from 0.8 to 1.2. It lasts only without a delay, since the
    // branch below overwrites it.
    _animator->SetSpeed(1.0f + random.Range(-SpeedSpread, SpeedSpread));
    if (animatorStartDelay > 0.0f) {
        _animator->SetSpeed(0.0f);
        co_await engine::WaitForSeconds{animatorStartDelay};
        // Tested again because the animator can be destroyed during the wait.
        if (_animator) {
            _animator->SetSpeed(1.0f);
        }
    }
}

}  // namespace Game::Scripts::Units

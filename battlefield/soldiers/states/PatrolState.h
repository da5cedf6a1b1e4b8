#pragma once

// Walks a loop of 2 to Count-1 of the scene's patrol places (all of them when there are at most two),
// drawn at each entry, pausing at each.

#include <deque>

#include "engine/core/Disposable.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "state-machines/Fsm/State.h"

namespace Game::Scripts::Units {
class PatrolPlace;
class UnitAnimationController;
class UnitController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Units::States {

class PatrolState final : public Brisko::Fsm::State {
public:
    // The state's own generator is seeded from `random`.
    PatrolState(UnitController& unitController, UnitAnimationController& animation, engine::Random& random);
    ~PatrolState() override;

    // How many of `count` places one loop holds, for a draw `rng`.
    static int LoopLength(int count, engine::Random& rng);

    void MoveToRandomWorkingPoint();
    engine::CompositeDisposable& Disposable() { return _disposable; }
    PatrolPlace* CurrentWorkingPlace() const { return _currentWorkingPlace.Get(); }
    const std::deque<engine::Ref<PatrolPlace>>& Points() const { return _points; }

protected:
    void OnEnable() override;
    bool OnUpdate() override { return false; }
    void OnDisable() override;

private:
    engine::Random rng;
    engine::Ref<UnitController> _unitController;
    engine::Ref<UnitAnimationController> _animation;
    engine::Ref<PatrolPlace> _currentWorkingPlace;
    std::deque<engine::Ref<PatrolPlace>> _points;
    engine::CompositeDisposable _disposable;
};

}  // namespace Game::Scripts::Units::States

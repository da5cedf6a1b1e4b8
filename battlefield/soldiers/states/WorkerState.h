#pragma once

// Works at every work place of the scene in turn, in an order shuffled at each entry: queue at a place,
// work there, then on to the next, round and round. Leaving the state or dying cancels the current visit.

#include <deque>

#include "engine/core/Disposable.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "state-machines/Fsm/State.h"

namespace Game::Scripts::Units {
class UnitController;
class WorkingPlace;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Units::States {

class WorkerState final : public Brisko::Fsm::State {
public:
    // The state's own generator is seeded from `random`.
    WorkerState(UnitController& unitController, engine::Random& random);
    ~WorkerState() override;

    // Visits the next place of the loop; nothing when the loop is empty.
    void MoveToRandomWorkingPoint();
    // Every subscription and watcher of the current visit.
    engine::CompositeDisposable& Disposable() { return _disposable; }
    WorkingPlace* CurrentWorkingPlace() const { return _currentWorkingPlace.Get(); }
    const std::deque<engine::Ref<WorkingPlace>>& Points() const { return _points; }

protected:
    void OnEnable() override;
    bool OnUpdate() override { return false; }
    void OnDisable() override;

private:
    engine::Random rng;
    engine::Ref<UnitController> _unitController;
    engine::Ref<WorkingPlace> _currentWorkingPlace;
    std::deque<engine::Ref<WorkingPlace>> _points;
    engine::CompositeDisposable _disposable;
    engine::DisposablePtr _deathSubscription;
};

}  // namespace Game::Scripts::Units::States

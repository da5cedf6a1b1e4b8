/*
 * Queues the scene's working places in shuffled order and visits them in a ring: the front place
 * is taken out, and goes to the back when that place reports this worker free. _disposable holds a
 * single visit, both the place's own steps and the listener for its end, so clearing it drops the
 * visit as a whole.
 */
#include "battlefield/soldiers/states/WorkerState.h"

#include <vector>

#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/soldiers/states/Shuffle.h"
#include "battlefield/units/UnitController.h"
#include "engine/core/Services.h"

namespace Game::Scripts::Units::States {

WorkerState::WorkerState(UnitController& unitController, engine::Random& random)
    : State(""), rng(random.CreateChild()), _unitController(unitController) {
    // A dead worker leaves its place's queue, or frees the place it held.
    _deathSubscription =
        unitController.OnDeath().First().Subscribe(unitController, [this] { _disposable.Clear(); });
}

WorkerState::~WorkerState() {
    // Kept outside _disposable, so clearing a visit leaves it in force and it has to be disposed
    // separately.
    if (_deathSubscription) _deathSubscription->Dispose();
    _disposable.Clear();
}

void WorkerState::OnEnable() {
    UnitController* unit = _unitController.Get();
    _points.clear();
    if (!unit) return;
    std::vector<WorkingPlace*> places = unit->GetServices().FindObjectsOfType<WorkingPlace>();
    Shuffle(places, rng);
    for (WorkingPlace* place : places) _points.emplace_back(place);
    MoveToRandomWorkingPoint();
}

void WorkerState::MoveToRandomWorkingPoint() {
    UnitController* unit = _unitController.Get();
    if (!unit) return;
    while (!_points.empty()) {
        _currentWorkingPlace = _points.front();
        _points.pop_front();
        WorkingPlace* place = _currentWorkingPlace.Get();
        // A place removed since the loop was built leaves the loop.
        if (!place) continue;
        place->StartMovementToPlace(*unit, _disposable);
        UnitController* self = unit;
        // The command is shared by all workers of the place; without the filter another worker's
        // finish would move this one on.
        _disposable.Add(place->OnWorkerFree()
                            .Where([self](UnitController* worker) { return worker == self; })
                            .Subscribe(*unit, [this](UnitController*) {
                                // From [A, B, C], A is visited first and the loop then becomes [B,
                                // C, A].
                                _points.push_back(_currentWorkingPlace);
                                // Ends this listener before the next visit adds its own to the
                                // same bag.
                                _disposable.Clear();
                                MoveToRandomWorkingPoint();
                            }));
        return;
    }
}

void WorkerState::OnDisable() {
    _disposable.Clear();
}

}  // namespace Game::Scripts::Units::States

/*
 * Builds a queue of patrol places on entry and cycles through it: the front place is taken out,
 * visited, and put at the back by the callback handed to the place, which then starts the next
 * visit. _disposable holds just the current visit, so leaving the state clears it.
 */
#include "battlefield/soldiers/states/PatrolState.h"

#include <vector>

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/states/Shuffle.h"
#include "battlefield/units/UnitController.h"
#include "engine/core/Services.h"

namespace Game::Scripts::Units::States {

PatrolState::PatrolState(UnitController& unitController, UnitAnimationController& animation,
                         engine::Random& random)
    : State(""), rng(random.CreateChild()), _unitController(unitController), _animation(animation) {}

PatrolState::~PatrolState() {
    _disposable.Clear();
}

// The upper bound is exclusive: 5 places give a loop of 2, 3 or 4, and 3 places give 2. A count of
// 0, 1 or 2 is returned as it is.
int PatrolState::LoopLength(int count, engine::Random& rng) {
    return count >= 3 ? rng.Range(2, count) : count;
}

void PatrolState::OnEnable() {
    UnitController* unit = _unitController.Get();
    _points.clear();
    if (!unit) return;
    std::vector<PatrolPlace*> places = unit->GetServices().FindObjectsOfType<PatrolPlace>();
    Shuffle(places, rng);
    const int length = LoopLength(static_cast<int>(places.size()), rng);
    for (int i = 0; i < length; ++i) {
        // The last remaining place is never drawn while others remain.
        const int index = rng.Range(0, static_cast<int>(places.size()) - 1);
        _points.emplace_back(places[static_cast<std::size_t>(index)]);
        // Erasing the drawn place keeps it from entering the loop twice.
        places.erase(places.begin() + index);
    }
    MoveToRandomWorkingPoint();
}

void PatrolState::MoveToRandomWorkingPoint() {
    UnitController* unit = _unitController.Get();
    if (!unit) return;
    while (!_points.empty()) {
        _currentWorkingPlace = _points.front();
        _points.pop_front();
        PatrolPlace* place = _currentWorkingPlace.Get();
        // A place that no longer exists is not queued again, so it drops out of the loop.
        if (!place) continue;
        place->StartMovementToPlace(*unit, _disposable, [this] {
            // Queued before the next pick, so a loop of one place finds it again.
            _points.push_back(_currentWorkingPlace);
            _disposable.Clear();
            MoveToRandomWorkingPoint();
        });
        return;
    }
}

void PatrolState::OnDisable() {
    _disposable.Clear();
    if (_animation) _animation->Patrol(false);
}

}  // namespace Game::Scripts::Units::States

/*
 * Draws the length of a pause and leaves the walk, the stay and the end report to the unit's own
 * Patrol.
 */
#include "battlefield/soldiers/places/PatrolPlace.h"

#include <utility>

#include "battlefield/units/UnitController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::Units {

// Has to run before the first visit, because the random source starts out null.
void PatrolPlace::Construct(engine::Random& random) {
    _random = &random;
}

void PatrolPlace::StartMovementToPlace(UnitController& unitController,
                                       engine::CompositeDisposable& disposable,
                                       std::function<void()> onPatrolEnd) {
    // Drawn anew for each visit.
    const float stay = _random->Range(MinStaySeconds, MaxStaySeconds);
    unitController.Patrol(GetTransform().Position(), disposable, stay, std::move(onPatrolEnd));
}

}  // namespace Game::Scripts::Units

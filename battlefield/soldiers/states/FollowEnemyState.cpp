/*
 * Picks one target from the detector on entry and sends the unit towards it a single time. The
 * updates after that issue no movement: they refresh the measured distance or raise the ready flag
 * that ends the follow. Leaving empties the bag, halts the unit and then announces the end.
 */
#include "battlefield/soldiers/states/FollowEnemyState.h"

#include <limits>

#include "battlefield/units/IDamageble.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::Units::States {

FollowEnemyState::FollowEnemyState(UnitController& unitController, UnitDetector& detector, Team enemyTeam,
                                   float)
    : State(""),
      _unitController(unitController),
      _detector(detector),
      _enemyTeam(enemyTeam),
      _distanceToTarget(std::numeric_limits<float>::infinity()) {
    _deathSubscription =
        unitController.OnDeath().First().Subscribe(unitController, [this] { _disposable.Clear(); });
}

FollowEnemyState::~FollowEnemyState() {
    // The handler captures this state, so it must be gone before the state is.
    if (_deathSubscription) _deathSubscription->Dispose();
}

void FollowEnemyState::OnEnable() {
    _target = nullptr;
    UnitController* unit = _unitController.Get();
    UnitDetector* detector = _detector.Get();
    if (unit && detector) {
        if (IDamageble* target = detector->CurrentDamageTarget(_enemyTeam)) {
            _target = engine::Ref<IDamageble>(target);
            // Aimed once: a target that moves is not chased.
            unit->MoveToPoint(target->CharacterTransform(unit->GetTransform().Position()),
                              AnimationSeed::Common);
        }
    }
    // Reset so that a re-entry does not show the distance measured to the previous target.
    _distanceToTarget = std::numeric_limits<float>::infinity();
    _isReadyToSwitch = !_target;
}

bool FollowEnemyState::OnUpdate() {
    IDamageble* target = _target.Get();
    UnitController* unit = _unitController.Get();
    // A target that is gone counts as dead.
    if (!target || target->IsDead()) {
        // Stays raised until the next entry, while the distance keeps its last measured value.
        _isReadyToSwitch = true;
    } else if (unit) {
        const engine::Vector3 position = unit->GetTransform().Position();
        _distanceToTarget = engine::Vector3::Distance(position, target->CharacterTransform(position));
    }
    return false;
}

void FollowEnemyState::OnDisable() {
    _disposable.Clear();
    if (UnitController* unit = _unitController.Get())
        unit->StopMoving(engine::Vector3::zero, AnimationSeed::Common);
    // Runs even when the unit is gone. Listeners subscribed through _disposable were dropped above
    // and do not hear it.
    _onFollowEndEvent.Execute();
}

}  // namespace Game::Scripts::Units::States

/*
 * Drives a unit to a stored point for as long as the state is active. The target is read only on
 * entry, so it must be set before the state is entered; a later update does not redirect a running
 * drive.
 */
#include "battlefield/vehicles/states/FollowPositionState.h"

#include "battlefield/units/UnitController.h"

namespace Game::Scripts::Units::States {

FollowPositionState::FollowPositionState(UnitController& unitController)
    : State(""), _unitController(unitController) {}

void FollowPositionState::OnEnable() {
    if (UnitController* unit = _unitController.Get()) unit->MoveToPoint(_targetPos, AnimationSeed::Common);
}

bool FollowPositionState::OnUpdate() {
    return false;
}

void FollowPositionState::OnDisable() {
    if (UnitController* unit = _unitController.Get())
        unit->StopMoving(engine::Vector3::zero, AnimationSeed::Common);
}

}  // namespace Game::Scripts::Units::States

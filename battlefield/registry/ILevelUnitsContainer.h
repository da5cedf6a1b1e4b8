#pragma once

// The registry of the level's damageable objects: target queries for every weapon and sensor, the
// wave counts, and an event for every change of its list.

#include <vector>

#include "battlefield/units/UnitTypes.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Game::Scripts::Units {
class IDamageble;
class UnitController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Infrastructure {

class ILevelUnitsContainer {
public:
    virtual ~ILevelUnitsContainer() = default;

    // Raised after a registered object died and left the list, a unit joined at run time, or a unit
    // announced a change of its mission side.
    virtual engine::ReactiveCommand<>& OnListChange() = 0;
    // The nearest alive, active target of `team`; null when there is none.
    virtual Units::IDamageble* NearestTarget(Units::Team team, engine::Vector3 pos) = 0;
    // Whether NearestTarget would find one; a registry answers it without measuring every distance.
    virtual bool HasTarget(Units::Team team, engine::Vector3 pos) {
        return NearestTarget(team, pos) != nullptr;
    }
    // Whether NearestTarget would find one strictly closer than `radius` (by its transform) and alive.
    virtual bool HasTargetWithin(Units::Team team, engine::Vector3 pos, float radius);
    // Whether `team` defends on this level.
    virtual bool IsDefender(Units::Team team) const = 0;
    virtual float NearestTargetDistance(Units::Team team, engine::Vector3 pos) = 0;
    // Registers a unit made at run time.
    virtual void AddUnit(Units::UnitController& unitController) = 0;
    // Active, alive enemy mission targets.
    virtual int NumberOfEnemies() = 0;
    // Active, alive allies that are not troop carriers.
    virtual int NumberOfAllies() = 0;
    // Every alive, active target not of `team` whose closest collider point lies within `range`.
    virtual std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team team, engine::Vector3 point,
                                                                float range) = 0;
    // The smallest horizontal distance from `from` to an alive, active enemy; infinity when none.
    virtual float DistanceToClosesetInXZPlane(const engine::Transform& from) = 0;
};

}  // namespace Game::Scripts::Infrastructure

#pragma once

// A unit's, turret's or projectile's senses: target queries measured from the detector's own object,
// answered by the units registry, and an area query within its radius.

#include <vector>

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class ILevelUnitsContainer;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {

class IDamageble;

class UnitDetector final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<UnitDetector>& t);

    void Construct(Infrastructure::ILevelUnitsContainer& container);

    // The nearest alive, active target of `team`, whatever its distance; null = none.
    IDamageble* CurrentDamageTarget(Team team);
    bool IsAnyEnemiesInGame(Team team);
    // The nearest target of `team` lies strictly closer than the radius (by its transform) and lives.
    bool IsAnyTargets(Team team);
    // From fromPos to the nearest target's collider point closest to the detector; +inf when none.
    float DistanceToCurrentShootingTarget(Team team, const engine::Transform& fromPos);
    // The nearest target's own transform; null = none.
    engine::Transform* CurrentShootingTarget(Team unitControllerTeam);
    // Every alive, active target not of `team` (the side spared) whose closest collider point lies
    // within the radius, bounds included, in registration order.
    std::vector<IDamageble*> CurrentDamageTargets(Team team);

    void UpdateRadius(float newValue) { radius = newValue; }
    float Radius() const { return radius; }

private:
    // Throws std::logic_error naming the object when the registry was never injected.
    Infrastructure::ILevelUnitsContainer& Container() const;

    float radius = 10.0f;
    // A service of the environment scope, which outlives every unit in it.
    Infrastructure::ILevelUnitsContainer* _container = nullptr;
};

}  // namespace Game::Scripts::Units

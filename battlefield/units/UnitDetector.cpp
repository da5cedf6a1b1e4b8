/*
 * Answers target questions for the object it sits on by passing that object's current position to
 * the units registry, so no target is cached here and two calls can give different answers. The
 * registry arrives through Construct and must be there before the first query, since every query
 * goes through Container. Only two queries use the radius; the others look at any distance.
 */
#include "battlefield/units/UnitDetector.h"

#include <limits>
#include <stdexcept>

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

void UnitDetector::DescribeFields(engine::FieldTable<UnitDetector>& t) {
    t.Property("radius", &UnitDetector::Radius, &UnitDetector::UpdateRadius);
}

void UnitDetector::Construct(Infrastructure::ILevelUnitsContainer& container) {
    _container = &container;
}

Infrastructure::ILevelUnitsContainer& UnitDetector::Container() const {
    if (_container == nullptr) {
        throw std::logic_error("UnitDetector on '" + GetGameObject().Path() + "' has no units registry");
    }
    return *_container;
}

IDamageble* UnitDetector::CurrentDamageTarget(Team team) {
    return Container().NearestTarget(team, GetTransform().Position());
}

bool UnitDetector::IsAnyEnemiesInGame(Team team) {
    return Container().HasTarget(team, GetTransform().Position());
}

bool UnitDetector::IsAnyTargets(Team team) {
    return Container().HasTargetWithin(team, GetTransform().Position(), radius);
}

float UnitDetector::DistanceToCurrentShootingTarget(Team team, const engine::Transform& fromPos) {
    const engine::Vector3 position = GetTransform().Position();
    // The target is chosen by closeness to the detector and only the length is measured from
    // fromPos, so some other target may lie nearer to fromPos.
    IDamageble* nearest = Container().NearestTarget(team, position);
    if (nearest == nullptr) {
        // With infinity as the answer, a caller's "closer than range" test fails without a
        // separate check for a missing target.
        return std::numeric_limits<float>::infinity();
    }
    return engine::Vector3::Distance(fromPos.Position(), nearest->CharacterTransform(position));
}

engine::Transform* UnitDetector::CurrentShootingTarget(Team unitControllerTeam) {
    IDamageble* nearest = CurrentDamageTarget(unitControllerTeam);
    return nearest != nullptr ? &nearest->CharacterTransform() : nullptr;
}

std::vector<IDamageble*> UnitDetector::CurrentDamageTargets(Team team) {
    return Container().CurrentDamageTarget(team, GetTransform().Position(), radius);
}

}  // namespace Game::Scripts::Units

#pragma once

// The hit of a bullet or a rocket: every target its detector finds for the shooter's team takes the
// damage from where it struck. One target that fails is logged as "Something wrong with <what>" and the
// others still take theirs.

#include <vector>

#include "battlefield/units/UnitTypes.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
}  // namespace engine

namespace Game::Scripts::Units {
class IDamageble;
class UnitDetector;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Drone {

// The targets hit, in the detector's order. `owner` names the shooter in a failing query's message;
// `what` is "bullet" or "rocket".
std::vector<Units::IDamageble*> DamageDetectedTargets(Units::UnitDetector* detector, Units::Team team,
                                                      engine::Vector3 position, float damage, bool isRocket,
                                                      const engine::Component& owner, const char* ownerKind,
                                                      const char* what);

}  // namespace Game::Scripts::Drone

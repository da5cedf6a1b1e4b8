/*
 * Queries a detector for targets and hands each the same damage, catching failures at two levels:
 * a failed query leaves the list empty, while a failed target loses only its own hit.
 */
#include "drone/projectile/AreaDamage.h"

#include <exception>
#include <string>
#include <vector>

#include "battlefield/units/IDamageble.h"
#include "battlefield/units/UnitDetector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Scripts::Drone {

std::vector<Units::IDamageble*> DamageDetectedTargets(Units::UnitDetector* detector, Units::Team team,
                                                      engine::Vector3 position, float damage, bool isRocket,
                                                      const engine::Component& owner, const char* ownerKind,
                                                      const char* what) {
    std::vector<Units::IDamageble*> targets;
    // No detector means an empty result, so callers may pass null without a check.
    if (detector != nullptr) {
        try {
            targets = detector->CurrentDamageTargets(team);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(ownerKind) + " on '" + owner.GetGameObject().Path() +
                               "': " + error.what());
        }
    }
    const std::string failure = std::string("Something wrong with ") + what;
    for (Units::IDamageble* target : targets) {
        try {
            target->GetDamage(position, damage, isRocket);
        } catch (const std::exception& error) {
            engine::Log::Error(failure + ": " + error.what());
        } catch (...) {
            // An exception outside the std::exception family carries no readable message, so just
            // the fixed text is logged.
            engine::Log::Error(failure);
        }
    }
    // A target whose GetDamage threw stays in the list: its size counts targets found, not damage
    // taken.
    return targets;
}

}  // namespace Game::Scripts::Drone

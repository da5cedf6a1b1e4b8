/*
 * Checks the sound configuration against the bank. A table pairs each sound with its field name
 * and the bus it needs, and one pass over it collects the problems instead of stopping at the
 * first.
 */
#include "foundation/sound/SoundRouting.h"

#include <optional>
#include <string>

#include "foundation/sound/SoundBuses.h"

namespace Game::Scripts::Infrastructure {

namespace {

// Holds the sound by reference, so a row must not outlive the configuration it was made from.
struct ConfiguredSound {
    const char* field;
    const engine::SoundRef& sound;
    // The bus it is stopped by, if any.
    std::optional<std::string_view> requiredBus;
};

}  // namespace

std::vector<engine::ContentIssue> SoundRoutingIssues(const Configs::SoundConfig& soundConfig,
                                                     const engine::SoundBank& bank,
                                                     std::string_view configFile) {
    // The sounds that SoundController stops through StopBus carry a bus here. A sound newly
    // stopped that way needs its bus in this table too, or a wrong route would go unreported.
    const ConfiguredSound sounds[] = {
        {"rocketTargetDetection", soundConfig.rocketTargetDetection, SoundBuses::RocketDetection},
        {"rocketTargetAcquisition", soundConfig.rocketTargetAcquisition, SoundBuses::RocketAcquisition},
        {"enemyCarDeath", soundConfig.enemyCarDeath, std::nullopt},
        {"droneComing", soundConfig.droneComing, std::nullopt},
        {"lobbyMachineGunChoose", soundConfig.lobbyMachineGunChoose, std::nullopt},
        {"lobbyRocketChoose", soundConfig.lobbyRocketChoose, std::nullopt},
        {"droneKamikadzeMovement", soundConfig.droneKamikadzeMovement, SoundBuses::KamikadzeDrone},
        {"multyplayRocketSelect", soundConfig.multyplayRocketSelect, std::nullopt},
    };
    std::vector<engine::ContentIssue> issues;
    const std::string file(configFile);
    for (const ConfiguredSound& configured : sounds) {
        // An unset sound is allowed and gives no issue, even where a bus is required.
        if (!configured.sound.IsSet()) continue;
        const engine::SoundGroup* group = bank.Find(configured.sound.path);
        if (!group) {
            issues.push_back(
                {file, configured.field, "no sound group is named \"" + configured.sound.path + "\""});
        } else if (configured.requiredBus && group->bus != *configured.requiredBus) {
            // If droneKamikadzeMovement were routed to a bus "Sfx", for example, stopping
            // KamikadzeDrone would leave it playing.
            issues.push_back({file, configured.field,
                              "the sound group \"" + group->name + "\" plays on the bus \"" + group->bus +
                                  "\"; it must play on \"" + std::string(*configured.requiredBus) +
                                  "\", which is stopped by name"});
        }
    }
    return issues;
}

}  // namespace Game::Scripts::Infrastructure

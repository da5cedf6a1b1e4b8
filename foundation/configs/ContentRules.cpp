/*
 * Checks the loaded configuration against rules that the game code relies on, and gathers every
 * breach as an issue with file, path and problem text. CheckContentRules runs one checker per
 * topic, and all of them append to a single list through FileIssues. A breach does not stop the
 * checks, so one run can report many problems. Since lists may have the wrong length at any point,
 * the checkers guard their own indexing and do not count on an earlier check having passed.
 */
#include "foundation/configs/ContentRules.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Configs {
namespace {

using engine::ContentIssue;

// Levels 0 to 3 always play the first four entries; the lists need more for the levels after them.
constexpr std::size_t tutorialLevelCount = 4;
// Both the gun's fire points and the rocket's launch points are four.
constexpr float fewestSources = 1.0f;
constexpr float mostSources = 4.0f;

// Pairs the file name being checked with the shared issue list. Both are references, so they must
// outlive this object. Add can be const because it changes the list referred to, not the struct
// itself.
struct FileIssues {
    const std::string& file;
    std::vector<ContentIssue>& issues;

    void Add(std::string path, std::string problem) const {
        issues.push_back({file, std::move(path), std::move(problem)});
    }
};

std::string At(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string NumberText(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, such as 0.1 rather than a long
    // expansion. No terminating zero is written, so the string's end comes from written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

template <class E>
std::string NameOrNumber(E value) {
    // Content may hold a number that matches no enumerator. The name is then empty and the number
    // itself is shown, so the message still says what was found.
    const std::string_view name = engine::NameOfEnum(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <class Item>
bool IsFree(const Item& item) {
    // A negative cost counts as free here, and CheckCatalogue reports it separately. A reward item
    // is not free even at cost 0.
    return item.cost <= 0 && !item.isReward;
}

void CheckSceneName(const std::string& name, std::string path, const FileIssues& out) {
    if (name.empty()) {
        out.Add(std::move(path), "must name a scene");
    }
}

void CheckScenes(const SceneConfig& scenes, const FileIssues& out) {
    const std::size_t levels = scenes.environmentLevels.size();
    // Exactly four levels still fail, so five is the smallest accepted count.
    if (levels <= tutorialLevelCount) {
        out.Add("sceneConfig.environmentLevels",
                "expected more than 4 levels (the tutorial levels and at least one more), got " +
                    std::to_string(levels));
    }
    if (scenes.gamePlayLevels.size() != levels) {
        out.Add("sceneConfig.gamePlayLevels", "expected one gameplay scene per environment level (" +
                                                  std::to_string(levels) + "), got " +
                                                  std::to_string(scenes.gamePlayLevels.size()));
    }
    for (std::size_t i = 0; i < levels; ++i) {
        CheckSceneName(scenes.environmentLevels[i].sceneName,
                       At("sceneConfig.environmentLevels", i) + ".sceneName", out);
    }
    // Loops over its own length rather than the environment count, because the two lists can
    // differ in size and the mismatch above does not end the check.
    for (std::size_t i = 0; i < scenes.gamePlayLevels.size(); ++i) {
        CheckSceneName(scenes.gamePlayLevels[i], At("sceneConfig.gamePlayLevels", i), out);
    }
    CheckSceneName(scenes.lobbyArtScene, "sceneConfig.lobbyArtScene", out);
    CheckSceneName(scenes.lobbyTechScene, "sceneConfig.lobbyTechScene", out);
    if (scenes.isOverride && scenes.overrideScene.empty()) {
        out.Add("sceneConfig.overrideScene", "must name a scene while isOverride is set");
    }
}

void CheckPlayer(const PlayerConfig& player, const FileIssues& out) {
    if (player.moneyRewards.empty()) {
        out.Add("playerConfig.moneyRewards", "expected at least one reward");
    }
    for (std::size_t i = 0; i < player.moneyRewards.size(); ++i) {
        if (player.moneyRewards[i] < 0) {
            out.Add(At("playerConfig.moneyRewards", i),
                    "must not be negative, got " + std::to_string(player.moneyRewards[i]));
        }
    }
}

// A new saved record starts with item 0 of each list, and the win screen indexes drones by id.
template <class Item>
void CheckCatalogue(const std::vector<Item>& items, std::string_view listName, const FileIssues& out) {
    const std::string listPath = "dronesConfig." + std::string(listName);
    // Stays false for an empty list, so an empty catalogue is reported as lacking a starter.
    bool hasFreeStarter = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::string itemPath = At(listPath, i);
        // Searches only the items before this one, so the later item of a pair gets the issue and
        // the message points to the first holder of the ID.
        const auto earlier = std::find_if(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&item](const Item& other) { return other.ID == item.ID; });
        if (earlier != items.begin() + static_cast<std::ptrdiff_t>(i)) {
            out.Add(itemPath + ".ID", "ID " + std::to_string(item.ID) + " is already used by " +
                                          At(listName, static_cast<std::size_t>(earlier - items.begin())));
        } else if (item.ID != static_cast<int>(i)) {
            // Reached only when the ID is not a repeat, so an item gets at most one ID issue. For
            // IDs 0, 2, 2 the second item is told to expect 1, and the third is reported as a
            // repeat although 2 fits its position.
            out.Add(itemPath + ".ID", "expected " + std::to_string(i) +
                                          " (catalogue ids run 0..n-1 in list order), got " +
                                          std::to_string(item.ID));
        }
        if (item.cost < 0) {
            out.Add(itemPath + ".cost", "must not be negative, got " + std::to_string(item.cost));
        }
        // One item must meet all the conditions at once: a free item opening at level 3 and a paid
        // one opening at level 0 do not add up to a starter.
        hasFreeStarter = hasFreeStarter || (IsFree(item) && item.levelToOpen == 0);
    }
    if (!hasFreeStarter) {
        out.Add(listPath, "expected a free item (cost 0, not rewarded) that opens at level 0");
    }
}

// The lookups read parameters by position, so entry k must be the parameter numbered k.
template <class Parameter, class Type>
void CheckParameters(const std::vector<Parameter>& parameters, const std::string& path, int count,
                     std::string_view typeName, Type sourcesType, const FileIssues& out) {
    const auto expected = static_cast<std::size_t>(count);
    if (parameters.size() != expected) {
        out.Add(path, "expected " + std::to_string(count) + " parameters, one per " + std::string(typeName) +
                          ", got " + std::to_string(parameters.size()));
    }
    // Stops at the shorter of the two lengths, so a short list is not read past its end and
    // surplus entries are not cast to unnamed enumerators. With 5 of 7 entries, positions 0 to 4
    // are still checked for order.
    for (std::size_t k = 0; k < std::min(parameters.size(), expected); ++k) {
        const auto wanted = static_cast<Type>(k);
        if (parameters[k].ParameterType != wanted) {
            out.Add(At(path, k) + ".ParameterType", "expected " + NameOrNumber(wanted) + " at position " +
                                                        std::to_string(k) + ", got " +
                                                        NameOrNumber(parameters[k].ParameterType));
        }
    }
    const auto sources = static_cast<std::size_t>(sourcesType);
    // The value is fetched by position, as the lookups do. FireSourcesNumber is 5, so a list of
    // five entries or fewer skips this check and is reported only for its length.
    if (sources < parameters.size()) {
        const float value = parameters[sources].Value;
        // Written as a negated range so that NaN, which fails every comparison, is reported too.
        // The limits 1 and 4 themselves pass.
        if (!(value >= fewestSources && value <= mostSources)) {
            out.Add(At(path, sources) + ".Value",
                    NameOrNumber(sourcesType) + " must be within 1..4, got " + NumberText(value));
        }
    }
}

void CheckMachineGuns(const DronesConfig& drones, std::size_t bulletCount, const FileIssues& out) {
    CheckCatalogue(drones.machineGunsData, "machineGunsData", out);
    for (std::size_t i = 0; i < drones.machineGunsData.size(); ++i) {
        const MachineGunData& gun = drones.machineGunsData[i];
        const std::string gunPath = At("dronesConfig.machineGunsData", i);
        CheckParameters(gun.Parameters, gunPath + ".Parameters", machineGunParameterCount,
                        "MachineGunParameterType", MachineGunParameterType::FireSourcesNumber, out);
        // The heat gauge divides by both times.
        for (const MachineGunParameterType time :
             {MachineGunParameterType::OverheatTime, MachineGunParameterType::RechargeTime}) {
            const auto at = static_cast<std::size_t>(time);
            // A list too short to hold this time is skipped, as CheckParameters has already
            // reported its length. The negated comparison catches NaN as well as zero and negative
            // values.
            if (at < gun.Parameters.size() && !(gun.Parameters[at].Value > 0.0f)) {
                out.Add(At(gunPath + ".Parameters", at) + ".Value",
                        NameOrNumber(time) + " must be above 0, got " + NumberText(gun.Parameters[at].Value));
            }
        }
        // The sign is tested before the cast to an unsigned type. With no bullet prefabs every ID
        // fails, 0 included.
        if (gun.bulletID < 0 || static_cast<std::size_t>(gun.bulletID) >= bulletCount) {
            out.Add(gunPath + ".bulletID",
                    bulletCount == 0
                        ? "expected an index into playerConfig.bulletPrefab, which is empty"
                        : "expected an index into playerConfig.bulletPrefab (0.." +
                              std::to_string(bulletCount - 1) + "), got " + std::to_string(gun.bulletID));
        }
    }
}

void CheckRockets(const DronesConfig& drones, const FileIssues& out) {
    CheckCatalogue(drones.rocketsData, "rocketsData", out);
    for (std::size_t i = 0; i < drones.rocketsData.size(); ++i) {
        const RocketData& rocket = drones.rocketsData[i];
        const std::string parametersPath = At("dronesConfig.rocketsData", i) + ".Parameters";
        CheckParameters(rocket.Parameters, parametersPath, rocketParameterCount, "RocketParameterType",
                        RocketParameterType::AmmoPerShoot, out);
        // The lock and recharge gauges divide by both times.
        for (const RocketParameterType time :
             {RocketParameterType::RechargeTime, RocketParameterType::AimingTime}) {
            const auto at = static_cast<std::size_t>(time);
            // Same guard as for the guns: positions missing from a short list are skipped, and NaN
            // is reported along with zero and negative times.
            if (at < rocket.Parameters.size() && !(rocket.Parameters[at].Value > 0.0f)) {
                out.Add(At(parametersPath, at) + ".Value", NameOrNumber(time) + " must be above 0, got " +
                                                               NumberText(rocket.Parameters[at].Value));
            }
        }
    }
}

// The win screen measures progress towards the next free drone and needs them in opening order.
void CheckDrones(const DronesConfig& drones, const FileIssues& out) {
    CheckCatalogue(drones.dronesData, "dronesData", out);
    // Points into dronesData, which is const here, so the pointer stays valid for the whole loop.
    // It is null until the first free drone is found.
    const DroneData* previousFree = nullptr;
    std::size_t previousIndex = 0;
    for (std::size_t i = 0; i < drones.dronesData.size(); ++i) {
        const DroneData& drone = drones.dronesData[i];
        // Paid and reward drones may open at any level and do not become the drone that later ones
        // are compared with.
        if (!IsFree(drone)) {
            continue;
        }
        // Equal levels are accepted; only a drop is reported.
        if (previousFree != nullptr && drone.levelToOpen < previousFree->levelToOpen) {
            out.Add(At("dronesConfig.dronesData", i) + ".levelToOpen",
                    "free drones must be listed by ascending levelToOpen, got " +
                        std::to_string(drone.levelToOpen) + " after " +
                        std::to_string(previousFree->levelToOpen) + " (" + At("dronesData", previousIndex) +
                        ")");
        }
        // Moves on even after an issue, so each free drone is compared with its nearest free
        // predecessor. Levels 0, 5, 3, 4 give one issue, for the 3; the 4 is then measured against
        // the 3 and passes.
        previousFree = &drone;
        previousIndex = i;
    }
}

void CheckSpecialWeapons(const DronesConfig& drones, const FileIssues& out) {
    const auto& weapons = drones.specialWeaponsData;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (weapons[j].WeaponType == weapons[i].WeaponType) {
                out.Add(At("dronesConfig.specialWeaponsData", i) + ".WeaponType",
                        NameOrNumber(weapons[i].WeaponType) + " is already listed at " +
                            At("specialWeaponsData", j));
                // One issue per repeated entry is enough, and it names the earliest match. If
                // entries 0, 1 and 2 share a type, both 1 and 2 point to 0.
                break;
            }
        }
    }
}

}  // namespace

// An empty result means that no rule was broken. Issues come in the order of the calls below, not
// sorted by path.
std::vector<ContentIssue> CheckContentRules(const RootConfig& config, const RootConfigFiles& files) {
    std::vector<ContentIssue> issues;
    CheckScenes(config.sceneConfig, {files.sceneConfig, issues});
    CheckPlayer(config.playerConfig, {files.playerConfig, issues});
    const FileIssues drones{files.dronesConfig, issues};
    CheckDrones(config.dronesConfig, drones);
    // The bullet count comes from the player configuration, but a bad bulletID is reported against
    // the drones file, where the ID is written.
    CheckMachineGuns(config.dronesConfig, config.playerConfig.bulletPrefab.size(), drones);
    CheckRockets(config.dronesConfig, drones);
    CheckSpecialWeapons(config.dronesConfig, drones);
    return issues;
}

}  // namespace Game::Configs

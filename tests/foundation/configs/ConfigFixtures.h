/*
 * Builds catalogue items and a complete RootConfig in memory, so that tests of the rules and
 * lookups need no content files. The item builders fill their weapon parameters through the two
 * list helpers, and ValidConfig joins one item of each kind with scenes, rewards and a bullet
 * template. Results are returned by value, so a test can alter its own copy freely.
 */
#pragma once

// Small in-memory configurations for the rule and lookup tests.

#include <array>
#include <string>
#include <vector>

#include "foundation/configs/RootConfig.h"

namespace Game::Configs::Testing {

// Values in enumeration order, so entry k is the parameter numbered k.
inline std::vector<MachineGunParameter> GunParameters(const std::array<float, 7>& values) {
    std::vector<MachineGunParameter> parameters;
    for (std::size_t k = 0; k < values.size(); ++k) {
        parameters.push_back({static_cast<MachineGunParameterType>(k), values[k]});
    }
    return parameters;
}

inline std::vector<RocketParameter> RocketParameters(const std::array<float, 7>& values) {
    std::vector<RocketParameter> parameters;
    for (std::size_t k = 0; k < values.size(); ++k) {
        parameters.push_back({static_cast<RocketParameterType>(k), values[k]});
    }
    return parameters;
}

inline DroneData Drone(int id, int levelToOpen = 0, int cost = 0, bool isReward = false) {
    DroneData drone;
    drone.ID = id;
    drone.levelToOpen = levelToOpen;
    drone.cost = cost;
    drone.isReward = isReward;
    return drone;
}

inline MachineGunData Gun(int id, float fireSources = 2.0f) {
    MachineGunData gun;
    gun.ID = id;
    // The order is that of MachineGunParameterType, so fireSources lands at index 5: Gun(0, 4.5f)
    // differs from Gun(0) in Parameters[5].Value alone.
    gun.Parameters = GunParameters({10, 0.1f, 1, 4, 2, fireSources, 150});
    return gun;
}

inline RocketData Rocket(int id, float ammoPerShoot = 2.0f) {
    RocketData rocket;
    rocket.ID = id;
    // For rockets the adjustable value sits at index 4, AmmoPerShoot; the 1 after it is
    // AimingTime.
    rocket.Parameters = RocketParameters({4, 50, 3, 3, ammoPerShoot, 1, 40});
    return rocket;
}

// The smallest configuration that keeps every content rule: five levels, one free item of each kind.
inline RootConfig ValidConfig() {
    RootConfig config;
    for (int i = 1; i <= 5; ++i) {
        const std::string level = "Level0" + std::to_string(i);
        // Levels 1, 3 and 5 set the first flag and level 4 alone sets the second. Both lists grow
        // in the same pass because the rules want one gameplay scene per environment level.
        config.sceneConfig.environmentLevels.push_back({level + "_Env", i % 2 == 1, i == 4});
        config.sceneConfig.gamePlayLevels.push_back(level + "_Gameplay");
    }
    config.sceneConfig.lobbyArtScene = "LobbyArt";
    config.sceneConfig.lobbyTechScene = "LobbyTech";
    config.playerConfig.moneyRewards = {100, 200};
    // With one template, 0 is the single bulletID in range, and Gun leaves that field at its
    // default.
    config.playerConfig.bulletPrefab = {{"templates/bullets/bullet_small.json"}};
    config.dronesConfig.dronesData = {Drone(0)};
    config.dronesConfig.machineGunsData = {Gun(0)};
    config.dronesConfig.rocketsData = {Rocket(0)};
    return config;
}

}  // namespace Game::Configs::Testing

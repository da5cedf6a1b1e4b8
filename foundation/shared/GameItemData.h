#pragma once

// What the lobby announces when an item is bought or unlocked: its analytics name and unlock rank.

#include <string>

namespace Game::Scripts::Lobby {

struct GameItemData {
    std::string GameItemName;
    int ItemLevel = 0;

    friend bool operator==(const GameItemData&, const GameItemData&) = default;
};

// The analytics names of an unlock, by kind and by how it was paid.
namespace GameItemNames {
inline constexpr const char* DroneSoft = "Drone_soft";
inline constexpr const char* DroneReward = "Drone_reward";
inline constexpr const char* MachineGunSoft = "Machinegun_soft";
inline constexpr const char* MachineGunReward = "Machinegun_reward";
inline constexpr const char* RocketSoft = "Rocket_soft";
inline constexpr const char* RocketReward = "Rocket_reward";
}  // namespace GameItemNames

}  // namespace Game::Scripts::Lobby

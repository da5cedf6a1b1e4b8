#pragma once

// The drone's four weapons: the HUD's selection, the key of special-weapon charges and configured
// special weapons, and the index of the HUD's crosshairs.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Scripts::Drone {

enum class DroneWeaponType : std::int32_t {
    MachineGun = 0,
    Rocket = 1,
    ArtilleryStrike = 3,
    SpecialRocket = 2,
};

inline std::span<const engine::EnumName<DroneWeaponType>> DescribeEnum(DroneWeaponType) {
    static constexpr engine::EnumName<DroneWeaponType> names[] = {
        {"MachineGun", DroneWeaponType::MachineGun},
        {"Rocket", DroneWeaponType::Rocket},
        {"ArtilleryStrike", DroneWeaponType::ArtilleryStrike},
        {"SpecialRocket", DroneWeaponType::SpecialRocket},
    };
    return names;
}

}  // namespace Game::Scripts::Drone

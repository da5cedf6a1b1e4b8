#pragma once

// The saved charges of one special weapon; not the configured special weapon of the same name.

#include "foundation/configs/DroneWeaponType.h"

namespace Game::Scripts::Infrastructure {

class SpecialWeaponData {
public:
    SpecialWeaponData(Drone::DroneWeaponType weaponType, int ammoCount)
        : WeaponType(weaponType), AmmoCount(ammoCount) {}

    Drone::DroneWeaponType WeaponType;
    // Charges left.
    int AmmoCount;

    friend bool operator==(const SpecialWeaponData&, const SpecialWeaponData&) = default;
};

}  // namespace Game::Scripts::Infrastructure

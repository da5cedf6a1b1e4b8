#pragma once

// The purchase-status entries and special-weapon charges of the saved record.

#include <cstdint>

#include "foundation/configs/DroneWeaponType.h"

namespace Game::Scripts::Infrastructure {

// What changed on the lobby's drone model when it is asked to rebuild.
enum class DroneUpgradeType : std::int32_t {
    Parameter = 0,
    Skin = 1,
};

// The saved ownership of one catalogue item; the base of the drone, machine-gun and rocket entries.
class ItemData {
public:
    // The item's catalogue ID.
    int ID = 0;
    bool IsPurchased = false;

    friend bool operator==(const ItemData&, const ItemData&) = default;

protected:
    ItemData(int id, bool isPurchased) : ID(id), IsPurchased(isPurchased) {}
};

// The saved ownership of one drone, with the rewarded ads watched toward unlocking it.
class DroneItemData final : public ItemData {
public:
    DroneItemData(int id, bool isPurchased, int seenCountAds)
        : ItemData(id, isPurchased), SeenCountAds(seenCountAds) {}

    int SeenCountAds = 0;

    friend bool operator==(const DroneItemData&, const DroneItemData&) = default;
};

// The saved ownership of one machine gun.
class MachineGunItemData final : public ItemData {
public:
    MachineGunItemData(int id, bool isPurchased) : ItemData(id, isPurchased) {}

    friend bool operator==(const MachineGunItemData&, const MachineGunItemData&) = default;
};

// The saved ownership of one rocket.
class RocketItemData final : public ItemData {
public:
    RocketItemData(int id, bool isPurchased) : ItemData(id, isPurchased) {}

    friend bool operator==(const RocketItemData&, const RocketItemData&) = default;
};

// The saved charges of one special weapon; not the configured special weapon of the same name.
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

/*
 * Finds catalogue entries by linear search and returns pointers into the config's own vectors, so
 * a result holds only while those vectors stay unchanged. The parameter getters chain an id search
 * into a read by position; an unknown id passes through as a null item and ends as 0.
 */
#include "foundation/configs/DronesConfig.h"

#include <cstddef>

namespace Game::Configs {
namespace {

template <class Item>
const Item* FindById(const std::vector<Item>& items, int id) {
    for (const Item& item : items) {
        if (item.ID == id) {
            return &item;
        }
    }
    return nullptr;
}

// The lookup goes by position, not by the entries' ParameterType.
template <class Item, class Type>
float ParameterAt(const Item* item, Type type) {
    // A negative type becomes a huge index here, so the size check alone rejects it too.
    // ProjectileSpeed (6) needs seven entries; a list of six yields 0.
    const auto index = static_cast<std::size_t>(type);
    if (item == nullptr || index >= item->Parameters.size()) {
        return 0.0f;
    }
    return item->Parameters[index].Value;
}

}  // namespace

const DroneData* DronesConfig::GetDroneData(int id) const {
    return FindById(dronesData, id);
}

const MachineGunData* DronesConfig::GetMachineGunData(int id) const {
    return FindById(machineGunsData, id);
}

const RocketData* DronesConfig::GetRocketData(int id) const {
    return FindById(rocketsData, id);
}

const SpecialWeaponData* DronesConfig::GetSpecialWeaponData(Scripts::Drone::DroneWeaponType type) const {
    for (const SpecialWeaponData& weapon : specialWeaponsData) {
        if (weapon.WeaponType == type) {
            return &weapon;
        }
    }
    return nullptr;
}

float DronesConfig::GetActualParameter(int id, MachineGunParameterType type) const {
    return ParameterAt(GetMachineGunData(id), type);
}

float DronesConfig::GetActualParameter(int id, RocketParameterType type) const {
    return ParameterAt(GetRocketData(id), type);
}

}  // namespace Game::Configs

/*
 * Looks up entries in the player record's lists and formats a short summary of the record. The
 * public getters come in const and non-const pairs that share one linear search, and small
 * predicate builders supply the match by ID or by weapon type. A getter returns a pointer into the
 * record's own list, so writes through it change the record directly.
 */
#include "foundation/data/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game::Scripts::Infrastructure {

namespace {

// The first matching entry, const when the list is.
template <class Entries, class Predicate>
auto FindFirst(Entries& entries, Predicate matches) -> decltype(&*entries.begin()) {
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    // The result points into the vector, so it must not be kept across a change that adds, removes
    // or replaces entries.
    return found == entries.end() ? nullptr : &*found;
}

// Taking the base class lets one predicate serve drones, machine guns and rockets. The ID is
// captured by value because the lambda outlives this call.
auto HasId(int id) {
    return [id](const ItemData& entry) { return entry.ID == id; };
}

auto HasWeaponType(Drone::DroneWeaponType type) {
    return [type](const SpecialWeaponData& entry) { return entry.WeaponType == type; };
}

}  // namespace

DroneItemData* PlayerData::GetDroneItemData(int id) {
    return FindFirst(DronePurchaseStatuses, HasId(id));
}

const DroneItemData* PlayerData::GetDroneItemData(int id) const {
    return FindFirst(DronePurchaseStatuses, HasId(id));
}

MachineGunItemData* PlayerData::GetMachineGunItemData(int id) {
    return FindFirst(MachineGunPurchaseStatuses, HasId(id));
}

const MachineGunItemData* PlayerData::GetMachineGunItemData(int id) const {
    return FindFirst(MachineGunPurchaseStatuses, HasId(id));
}

RocketItemData* PlayerData::GetRocketItemData(int id) {
    return FindFirst(RocketPurchaseStatuses, HasId(id));
}

const RocketItemData* PlayerData::GetRocketItemData(int id) const {
    return FindFirst(RocketPurchaseStatuses, HasId(id));
}

SpecialWeaponData* PlayerData::GetSpecialWeaponItemData(Drone::DroneWeaponType type) {
    return FindFirst(SpecialWeapon, HasWeaponType(type));
}

const SpecialWeaponData* PlayerData::GetSpecialWeaponItemData(Drone::DroneWeaponType type) const {
    return FindFirst(SpecialWeapon, HasWeaponType(type));
}

// Covers only the scalar progress values; the lists, switches and tutorial state are left out.
std::string PlayerData::ToString() const {
    return engine::Log::Format(
        "PlayerData:\nLevel: {0}\nRealLevel: {1}\nMoney: {2}\nCurrentDroneID: {3}\nCurrentMachineGunID: {4}\n"
        "CurrentRocketID: {5}\nappVersion: {6}",
        Level, RealLevel, Money, CurrentDroneID, CurrentMachineGunID, CurrentRocketID, appVersion);
}

}  // namespace Game::Scripts::Infrastructure

#pragma once

// The player's saved progress: level, money, loadout, owned items, special-weapon charges, tutorial,
// settings switches and the last battle's outcome. Members are in stored order; the defaults are a new
// record's values (except appVersion, which the saved-data service sets to the running version).

#include <string>
#include <vector>

#include "foundation/configs/DroneWeaponType.h"
#include "foundation/data/ItemData.h"
#include "foundation/events/LevelResultType.h"
#include "foundation/events/LevelTypes.h"

namespace Game::Scripts::Infrastructure {

class PlayerData {
public:
    // Levels won so far, the number (from 0) of the next level to play.
    int Level = 0;
    // Battles started.
    int RealLevel = 0;
    int Money = 0;
    int CurrentDroneID = 0;
    std::vector<DroneItemData> DronePurchaseStatuses;
    int CurrentMachineGunID = 0;
    std::vector<MachineGunItemData> MachineGunPurchaseStatuses;
    int CurrentRocketID = 0;
    std::vector<RocketItemData> RocketPurchaseStatuses;
    std::vector<SpecialWeaponData> SpecialWeapon{{Drone::DroneWeaponType::ArtilleryStrike, 0},
                                                 {Drone::DroneWeaponType::SpecialRocket, 0}};
    bool isTutorialDone = false;
    int tutorialStage = 0;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;
    Enum::LevelResultType LastLevelResult = Enum::LevelResultType::None;
    WaveData LastWaveData;
    // The application version that last loaded or created the record.
    std::string appVersion;

    // The entry with that ID (the first, should stored data repeat one), or null.
    DroneItemData* GetDroneItemData(int id);
    const DroneItemData* GetDroneItemData(int id) const;
    MachineGunItemData* GetMachineGunItemData(int id);
    const MachineGunItemData* GetMachineGunItemData(int id) const;
    RocketItemData* GetRocketItemData(int id);
    const RocketItemData* GetRocketItemData(int id) const;
    SpecialWeaponData* GetSpecialWeaponItemData(Drone::DroneWeaponType type);
    const SpecialWeaponData* GetSpecialWeaponItemData(Drone::DroneWeaponType type) const;

    // The multi-line text form written to the log.
    std::string ToString() const;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace Game::Scripts::Infrastructure

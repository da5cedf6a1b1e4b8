#pragma once

// The shop catalogue of drones, machine guns, rockets and special weapons, with the lookups by id.

#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Vector2.h"
#include "foundation/configs/DroneData.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/configs/MachineGunData.h"
#include "foundation/configs/RocketData.h"
#include "foundation/configs/SpecialWeaponData.h"

namespace Game::Configs {

struct DronesConfig {
    // The padlock shown on locked shelf items.
    engine::TemplateHandle lockerView;
    // Smallest and largest radius of the machine gun's random spread.
    engine::Vector2 MachineGunDeviationLimits;
    float CameraDefaultFov = 0.0f;
    int _lastDroneID = 0;
    int _lastMachineGunID = 0;
    int _lastRocketID = 0;
    std::vector<DroneData> dronesData;
    std::vector<MachineGunData> machineGunsData;
    std::vector<RocketData> rocketsData;
    std::vector<SpecialWeaponData> specialWeaponsData;
    int _numberOfMachineGunsData = 0;
    int _numberOfRocketData = 0;
    engine::SoundRef artilleryStrikeSoundExplosion;
    engine::SoundRef specialRocketSoundExplosion;
    engine::SoundRef nightVisionSound;

    // The entry with that ID (the first, should content repeat one), or none.
    const DroneData* GetDroneData(int id) const;
    const MachineGunData* GetMachineGunData(int id) const;
    const RocketData* GetRocketData(int id) const;
    const SpecialWeaponData* GetSpecialWeaponData(Scripts::Drone::DroneWeaponType type) const;

    // The Value at the parameter's position in the item's list; 0 for a missing item or a short list.
    float GetActualParameter(int id, MachineGunParameterType type) const;
    float GetActualParameter(int id, RocketParameterType type) const;

    static void DescribeFields(engine::FieldTable<DronesConfig>& t) {
        t.Field("lockerView", &DronesConfig::lockerView)
            .Field("MachineGunDeviationLimits", &DronesConfig::MachineGunDeviationLimits)
            .Field("CameraDefaultFov", &DronesConfig::CameraDefaultFov)
            .Field("_lastDroneID", &DronesConfig::_lastDroneID)
            .Field("_lastMachineGunID", &DronesConfig::_lastMachineGunID)
            .Field("_lastRocketID", &DronesConfig::_lastRocketID)
            .Field("dronesData", &DronesConfig::dronesData)
            .Field("machineGunsData", &DronesConfig::machineGunsData)
            .Field("rocketsData", &DronesConfig::rocketsData)
            .Field("specialWeaponsData", &DronesConfig::specialWeaponsData)
            .Field("_numberOfMachineGunsData", &DronesConfig::_numberOfMachineGunsData)
            .Field("_numberOfRocketData", &DronesConfig::_numberOfRocketData)
            .Field("artilleryStrikeSoundExplosion", &DronesConfig::artilleryStrikeSoundExplosion)
            .Field("specialRocketSoundExplosion", &DronesConfig::specialRocketSoundExplosion)
            .Field("nightVisionSound", &DronesConfig::nightVisionSound);
    }
};

}  // namespace Game::Configs

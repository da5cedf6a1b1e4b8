#pragma once

// A configured special weapon (the guided rocket or the artillery strike); not the saved charge entry.

#include <string>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/DroneWeaponType.h"

namespace Game::Configs {

struct SpecialWeaponData {
    Scripts::Drone::DroneWeaponType WeaponType = Scripts::Drone::DroneWeaponType::MachineGun;
    engine::TemplateHandle ViewPrefab;
    int cost = 0;
    int levelToOpen = 0;
    std::string name;

    static void DescribeFields(engine::FieldTable<SpecialWeaponData>& t) {
        t.Field("WeaponType", &SpecialWeaponData::WeaponType)
            .Field("ViewPrefab", &SpecialWeaponData::ViewPrefab)
            .Field("cost", &SpecialWeaponData::cost)
            .Field("levelToOpen", &SpecialWeaponData::levelToOpen)
            .Field("name", &SpecialWeaponData::name);
    }
};

}  // namespace Game::Configs

#pragma once

// A machine gun of the shop catalogue: its model, parameters, bullet, sounds, unlock level and price.

#include <string>
#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/ConfigTypes.h"
#include "foundation/shared/BulletCustomizerAsset.h"

namespace Game::Configs {

struct MachineGunData {
    int ID = -1;
    engine::TemplateHandle ViewPrefab;
    engine::MaterialHandle material;
    // One entry per MachineGunParameterType, at the index of its number.
    std::vector<MachineGunParameter> Parameters;
    bool isReward = false;
    int cost = 0;
    std::string forAnalyticName;
    int levelToOpen = 0;
    // Index into PlayerConfig::bulletPrefab.
    int bulletID = 0;
    int level = 0;
    std::string itemName;
    float scale = 1.0f;
    engine::SoundRef sound;
    engine::SoundRef endShootingSound;
    // The bullet's look (particle colour and scale).
    engine::DataAssetHandle<Scripts::Drone::BulletCustomizerAsset> bulletAsset;
    int effectID = 0;

    static void DescribeFields(engine::FieldTable<MachineGunData>& t) {
        t.Field("ID", &MachineGunData::ID)
            .Field("ViewPrefab", &MachineGunData::ViewPrefab)
            .Field("material", &MachineGunData::material)
            .Field("Parameters", &MachineGunData::Parameters)
            .Field("isReward", &MachineGunData::isReward)
            .Field("cost", &MachineGunData::cost)
            .Field("forAnalyticName", &MachineGunData::forAnalyticName)
            .Field("levelToOpen", &MachineGunData::levelToOpen)
            .Field("bulletID", &MachineGunData::bulletID)
            .Field("level", &MachineGunData::level)
            .Field("itemName", &MachineGunData::itemName)
            .Field("scale", &MachineGunData::scale)
            .Field("sound", &MachineGunData::sound)
            .Field("endShootingSound", &MachineGunData::endShootingSound)
            .Field("bulletAsset", &MachineGunData::bulletAsset)
            .Field("effectID", &MachineGunData::effectID);
    }
};

}  // namespace Game::Configs

#pragma once

// A rocket of the shop catalogue: its model, parameters, impact effect, unlock level and price.

#include <string>
#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/ConfigTypes.h"

namespace Game::Configs {

struct RocketData {
    int ID = -1;
    // The shelf model and also the flying rocket's look.
    engine::TemplateHandle ViewPrefab;
    float scale = 1.0f;
    // One entry per RocketParameterType, at the index of its number.
    std::vector<RocketParameter> Parameters;
    bool isReward = false;
    int cost = 0;
    std::string forAnalyticName;
    int costPerShoot = 100;
    int levelToOpen = 0;
    int level = 0;
    std::string itemName;
    engine::SoundRef exploreSound;
    EffectType hitExplosionEffect = EffectType::RocketExplosion;
    int effectID = 0;

    static void DescribeFields(engine::FieldTable<RocketData>& t) {
        t.Field("ID", &RocketData::ID)
            .Field("ViewPrefab", &RocketData::ViewPrefab)
            .Field("scale", &RocketData::scale)
            .Field("Parameters", &RocketData::Parameters)
            .Field("isReward", &RocketData::isReward)
            .Field("cost", &RocketData::cost)
            .Field("forAnalyticName", &RocketData::forAnalyticName)
            .Field("costPerShoot", &RocketData::costPerShoot)
            .Field("levelToOpen", &RocketData::levelToOpen)
            .Field("level", &RocketData::level)
            .Field("itemName", &RocketData::itemName)
            .Field("exploreSound", &RocketData::exploreSound)
            .Field("hitExplosionEffect", &RocketData::hitExplosionEffect)
            .Field("effectID", &RocketData::effectID);
    }
};

}  // namespace Game::Configs

#pragma once

// Player-wide settings: object templates, sensitivities, colours, camera masks, the win-reward table
// and the debug switches.

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "foundation/configs/DroneData.h"

namespace Game::Configs {

struct PlayerConfig {
    bool isAdmin = false;
    bool isDebug = false;
    engine::SoundRef overheatSound;
    engine::Vector2 sensitivity;
    engine::Vector2 zoomedSensitivity;
    engine::Vector2 specialProjectileSensitivity;
    engine::TemplateHandle specialRocket;
    // Indexed by a gun's bulletID and by a unit weapon's bullet index.
    std::vector<engine::TemplateHandle> bulletPrefab;
    engine::TemplateHandle rocketPrefab;
    engine::TemplateHandle enemyUnit;
    engine::TemplateHandle allyUnit;
    float WeavingTime = 0.0f;
    std::vector<engine::MaterialHandle> volumeMaterials;
    std::vector<engine::MaterialHandle> volumeMaterialsHumanoid;
    std::vector<DroneData> drones;
    std::vector<int> moneyRewards;
    // A fresh record's colours are all zero, unlike the engine's default white.
    engine::Color rocketGoodColor = engine::Color::clear;
    engine::Color rocketBadColor = engine::Color::clear;
    engine::Color rocketNeutralColor = engine::Color::clear;
    float cameraSpeedIncrementRange = 130.0f;
    float cameraSpeedIncrement = 40.0f;
    engine::AnimationCurve cameraSpeedIncrementCurve;
    engine::Color emissionColor = engine::Color::clear;
    engine::LayerMask _cameraMask;
    engine::LayerMask gpMask;

    // The money paid for winning at that player level: the table up to its second-to-last entry, then the
    // last entry times 1.1^(level - n) in single precision, truncated and kept within 32 bits.
    int GetMoneyByLevel(int level) const;

    static void DescribeFields(engine::FieldTable<PlayerConfig>& t) {
        t.Field("isAdmin", &PlayerConfig::isAdmin)
            .Field("isDebug", &PlayerConfig::isDebug)
            .Field("overheatSound", &PlayerConfig::overheatSound)
            .Field("sensitivity", &PlayerConfig::sensitivity)
            .Field("zoomedSensitivity", &PlayerConfig::zoomedSensitivity)
            .Field("specialProjectileSensitivity", &PlayerConfig::specialProjectileSensitivity)
            .Field("specialRocket", &PlayerConfig::specialRocket)
            .Field("bulletPrefab", &PlayerConfig::bulletPrefab)
            .Field("rocketPrefab", &PlayerConfig::rocketPrefab)
            .Field("enemyUnit", &PlayerConfig::enemyUnit)
            .Field("allyUnit", &PlayerConfig::allyUnit)
            .Field("WeavingTime", &PlayerConfig::WeavingTime)
            .Field("volumeMaterials", &PlayerConfig::volumeMaterials)
            .Field("volumeMaterialsHumanoid", &PlayerConfig::volumeMaterialsHumanoid)
            .Field("drones", &PlayerConfig::drones)
            .Field("moneyRewards", &PlayerConfig::moneyRewards)
            .Field("rocketGoodColor", &PlayerConfig::rocketGoodColor)
            .Field("rocketBadColor", &PlayerConfig::rocketBadColor)
            .Field("rocketNeutralColor", &PlayerConfig::rocketNeutralColor)
            .Field("cameraSpeedIncrementRange", &PlayerConfig::cameraSpeedIncrementRange)
            .Field("cameraSpeedIncrement", &PlayerConfig::cameraSpeedIncrement)
            .Field("cameraSpeedIncrementCurve", &PlayerConfig::cameraSpeedIncrementCurve)
            .Field("emissionColor", &PlayerConfig::emissionColor)
            .Field("_cameraMask", &PlayerConfig::_cameraMask)
            .Field("gpMask", &PlayerConfig::gpMask);
    }
};

}  // namespace Game::Configs

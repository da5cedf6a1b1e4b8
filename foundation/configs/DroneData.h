#pragma once

// A drone of the shop catalogue: its models, icons, unlock level and price.

#include <string>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"

namespace Game::Configs {

struct DroneData {
    int ID = -1;
    engine::TemplateHandle DroneViewPrefab;
    // Optional shelf model; only whether it is set matters.
    engine::TemplateHandle DroneAlternativeViewPrefab;
    engine::SpriteHandle DroneSprite;
    engine::SpriteHandle ProgressionSprite;
    int levelToOpen = 0;
    int level = 0;
    std::string itemName;
    float scale = 1.0f;
    // 0 = not paid; with isReward false the drone is free.
    int cost = 0;
    bool isReward = false;
    std::string forAnalyticName;

    static void DescribeFields(engine::FieldTable<DroneData>& t) {
        t.Field("ID", &DroneData::ID)
            .Field("DroneViewPrefab", &DroneData::DroneViewPrefab)
            .Field("DroneAlternativeViewPrefab", &DroneData::DroneAlternativeViewPrefab)
            .Field("DroneSprite", &DroneData::DroneSprite)
            .Field("ProgressionSprite", &DroneData::ProgressionSprite)
            .Field("levelToOpen", &DroneData::levelToOpen)
            .Field("level", &DroneData::level)
            .Field("itemName", &DroneData::itemName)
            .Field("scale", &DroneData::scale)
            .Field("cost", &DroneData::cost)
            .Field("isReward", &DroneData::isReward)
            .Field("forAnalyticName", &DroneData::forAnalyticName);
    }
};

}  // namespace Game::Configs

#pragma once

// One level's environment scene with its mission flags.

#include <string>

#include "engine/fields/FieldTable.h"

namespace Game::Configs {

struct EnvironmentSceneData {
    std::string sceneName;
    // false means a defend mission.
    bool isAttack = false;
    bool isNight = false;

    static void DescribeFields(engine::FieldTable<EnvironmentSceneData>& t) {
        t.Field("sceneName", &EnvironmentSceneData::sceneName)
            .Field("isAttack", &EnvironmentSceneData::isAttack)
            .Field("isNight", &EnvironmentSceneData::isNight);
    }
};

}  // namespace Game::Configs

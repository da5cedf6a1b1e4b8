#pragma once

// The particle effect spawned for one effect kind.

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/EffectType.h"

namespace Game::Configs {

struct Effect {
    EffectType effectType = EffectType::RocketIdle;
    engine::ParticleEffectHandle system;

    static void DescribeFields(engine::FieldTable<Effect>& t) {
        t.Field("effectType", &Effect::effectType).Field("system", &Effect::system);
    }
};

}  // namespace Game::Configs

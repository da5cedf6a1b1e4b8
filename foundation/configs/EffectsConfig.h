#pragma once

// Particle effects by kind, and the lobby drone's wind.

#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/ConfigTypes.h"

namespace Game::Configs {

struct EffectsConfig {
    std::vector<Effect> effects;
    engine::ParticleEffectHandle windEffect;
    std::vector<engine::ParticleEffectHandle> contactItemsEffect;

    // The system of the first entry of that kind; none when no entry has it.
    const engine::ParticleEffectHandle* GetActualEffect(EffectType type) const;

    static void DescribeFields(engine::FieldTable<EffectsConfig>& t) {
        t.Field("effects", &EffectsConfig::effects)
            .Field("windEffect", &EffectsConfig::windEffect)
            .Field("contactItemsEffect", &EffectsConfig::contactItemsEffect);
    }
};

}  // namespace Game::Configs

/*
 * Scans the effects in list order and returns a pointer into that vector, valid until it changes.
 */
#include "foundation/configs/EffectsConfig.h"

namespace Game::Configs {

const engine::ParticleEffectHandle* EffectsConfig::GetActualEffect(EffectType type) const {
    for (const Effect& effect : effects) {
        if (effect.effectType == type) {
            return &effect.system;
        }
    }
    return nullptr;
}

}  // namespace Game::Configs

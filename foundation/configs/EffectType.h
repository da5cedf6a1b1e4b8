/*
 * Numbers the effect kinds and pairs each number with a text name through DescribeEnum.
 */
#pragma once

// The particle effects that the game spawns by kind.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Configs {

enum class EffectType : std::int32_t {
    RocketIdle = 0,
    RocketExplosion = 1,
    TransportExplosion = 2,
    TransportBurning = 3,
    LobbyViewUpdate = 4,
    LobbyViewUpdateNextSteps = 5,
    SlotCreate = 6,
    NuclearExplosion = 7,
};

// The parameter only picks the overload by its type; its value is not read. The array is static,
// so the returned span stays valid after the call. Nothing ties this list to the enum: a new kind
// needs its own line here.
inline std::span<const engine::EnumName<EffectType>> DescribeEnum(EffectType) {
    static constexpr engine::EnumName<EffectType> names[] = {
        {"RocketIdle", EffectType::RocketIdle},
        {"RocketExplosion", EffectType::RocketExplosion},
        {"TransportExplosion", EffectType::TransportExplosion},
        {"TransportBurning", EffectType::TransportBurning},
        {"LobbyViewUpdate", EffectType::LobbyViewUpdate},
        {"LobbyViewUpdateNextSteps", EffectType::LobbyViewUpdateNextSteps},
        {"SlotCreate", EffectType::SlotCreate},
        {"NuclearExplosion", EffectType::NuclearExplosion},
    };
    return names;
}

}  // namespace Game::Configs

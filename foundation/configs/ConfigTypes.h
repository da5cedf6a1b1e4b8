#pragma once

// The small value types of the configuration records: effect kinds and effects, gun and rocket parameter
// kinds and values.

#include <cstdint>
#include <span>

#include "engine/fields/AssetRef.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"

namespace Game::Configs {

// The particle effects that the game spawns by kind.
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

// The particle effect spawned for one effect kind.
struct Effect {
    EffectType effectType = EffectType::RocketIdle;
    engine::ParticleEffectHandle system;

    static void DescribeFields(engine::FieldTable<Effect>& t) {
        t.Field("effectType", &Effect::effectType).Field("system", &Effect::system);
    }
};

// The seven machine-gun parameters; each number is also the parameter's position in a gun's list.
enum class MachineGunParameterType : std::int32_t {
    Damage = 0,
    FireRate = 1,
    ExplosionRadius = 2,
    OverheatTime = 3,
    RechargeTime = 4,
    FireSourcesNumber = 5,
    ProjectileSpeed = 6,
};

inline constexpr int machineGunParameterCount = 7;

inline std::span<const engine::EnumName<MachineGunParameterType>> DescribeEnum(MachineGunParameterType) {
    static constexpr engine::EnumName<MachineGunParameterType> names[] = {
        {"Damage", MachineGunParameterType::Damage},
        {"FireRate", MachineGunParameterType::FireRate},
        {"ExplosionRadius", MachineGunParameterType::ExplosionRadius},
        {"OverheatTime", MachineGunParameterType::OverheatTime},
        {"RechargeTime", MachineGunParameterType::RechargeTime},
        {"FireSourcesNumber", MachineGunParameterType::FireSourcesNumber},
        {"ProjectileSpeed", MachineGunParameterType::ProjectileSpeed},
    };
    return names;
}

// One entry of a machine gun's parameter list.
struct MachineGunParameter {
    MachineGunParameterType ParameterType = MachineGunParameterType::Damage;
    float Value = 0.0f;

    static void DescribeFields(engine::FieldTable<MachineGunParameter>& t) {
        t.Field("ParameterType", &MachineGunParameter::ParameterType)
            .Field("Value", &MachineGunParameter::Value);
    }
};

// The seven rocket parameters; each number is also the parameter's position in a rocket's list.
enum class RocketParameterType : std::int32_t {
    AmmoValue = 0,
    Damage = 1,
    ExplosionRadius = 2,
    RechargeTime = 3,
    AmmoPerShoot = 4,
    AimingTime = 5,
    ProjectileSpeed = 6,
};

inline constexpr int rocketParameterCount = 7;

inline std::span<const engine::EnumName<RocketParameterType>> DescribeEnum(RocketParameterType) {
    static constexpr engine::EnumName<RocketParameterType> names[] = {
        {"AmmoValue", RocketParameterType::AmmoValue},
        {"Damage", RocketParameterType::Damage},
        {"ExplosionRadius", RocketParameterType::ExplosionRadius},
        {"RechargeTime", RocketParameterType::RechargeTime},
        {"AmmoPerShoot", RocketParameterType::AmmoPerShoot},
        {"AimingTime", RocketParameterType::AimingTime},
        {"ProjectileSpeed", RocketParameterType::ProjectileSpeed},
    };
    return names;
}

// One entry of a rocket's parameter list.
struct RocketParameter {
    RocketParameterType ParameterType = RocketParameterType::AmmoValue;
    float Value = 0.0f;

    static void DescribeFields(engine::FieldTable<RocketParameter>& t) {
        t.Field("ParameterType", &RocketParameter::ParameterType).Field("Value", &RocketParameter::Value);
    }
};

}  // namespace Game::Configs

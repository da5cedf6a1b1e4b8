/*
 * Fixes the slot of each rocket parameter and gives the slots text names, for the same lookup by
 * position that machine guns use.
 */
#pragma once

// The seven rocket parameters; each number is also the parameter's position in a rocket's list.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Configs {

// The numbers differ from the machine gun's: Damage is slot 1 here but 0 there, so the two enums
// cannot stand in for each other.
enum class RocketParameterType : std::int32_t {
    AmmoValue = 0,
    Damage = 1,
    ExplosionRadius = 2,
    RechargeTime = 3,
    AmmoPerShoot = 4,
    AimingTime = 5,
    ProjectileSpeed = 6,
};

// Must stay the highest number plus one (6 + 1) when a parameter is added.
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

}  // namespace Game::Configs

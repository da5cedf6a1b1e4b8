/*
 * Fixes the slot of each machine-gun parameter and gives the slots text names;
 * DronesConfig::GetActualParameter turns the number straight into a list index.
 */
#pragma once

// The seven machine-gun parameters; each number is also the parameter's position in a gun's list.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Configs {

// Renumbering changes which entry existing content supplies: OverheatTime reads Parameters[3],
// whatever ParameterType that entry carries.
enum class MachineGunParameterType : std::int32_t {
    Damage = 0,
    FireRate = 1,
    ExplosionRadius = 2,
    OverheatTime = 3,
    RechargeTime = 4,
    FireSourcesNumber = 5,
    ProjectileSpeed = 6,
};

// Kept by hand at the highest number plus one: ProjectileSpeed is 6, so 7.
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

}  // namespace Game::Configs

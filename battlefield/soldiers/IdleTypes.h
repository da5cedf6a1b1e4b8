#pragma once

// The peaceful activity a soldier rolls at start, and the roll's split.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Scripts::Units {

enum class IdleTypes : std::int32_t {
    Default = 0,
    Worker = 1,
    Patrol = 2,
};

inline std::span<const engine::EnumName<IdleTypes>> DescribeEnum(IdleTypes) {
    static constexpr engine::EnumName<IdleTypes> names[] = {
        {"Default", IdleTypes::Default},
        {"Worker", IdleTypes::Worker},
        {"Patrol", IdleTypes::Patrol},
    };
    return names;
}

// A roll of 0..99: 10 % stand, 35 % work, 55 % patrol.
constexpr IdleTypes IdleTypeForRoll(int roll) {
    if (roll < 10) return IdleTypes::Default;
    if (roll < 45) return IdleTypes::Worker;
    return IdleTypes::Patrol;
}

}  // namespace Game::Scripts::Units

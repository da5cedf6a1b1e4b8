#pragma once

// The small value types of the units: their side and the locomotion style that moves pass to the animation.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::Scripts::Units {

// The side of everything the weapons can hit; the number is what content and saved data hold.
enum class Team : std::int32_t {
    Player = 0,
    Neutral = 1,
    Enemies = 2,
};

inline std::span<const engine::EnumName<Team>> DescribeEnum(Team) {
    static constexpr engine::EnumName<Team> names[] = {
        {"Player", Team::Player}, {"Neutral", Team::Neutral}, {"Enemies", Team::Enemies}};
    return names;
}

// The "Seed" value the animation blends to.
enum class AnimationSeed : std::int32_t {
    Common = 0,
    Scary = 1,
    Crawl = 2,
    Sitting = 3,
};

}  // namespace Game::Scripts::Units

#pragma once

// The side of everything the weapons can hit; the number is what content and saved data hold.

#include <cstdint>

namespace Game::Scripts::Units {

enum class Team : std::int32_t {
    Player = 0,
    Neutral = 1,
    Enemies = 2,
};

}  // namespace Game::Scripts::Units

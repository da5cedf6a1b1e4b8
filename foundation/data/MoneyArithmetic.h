#pragma once

// Money is a 32-bit int in the saved record; sums and products are formed in 64 bits and saturated, so
// a large reward or price never wraps the player's money around.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Scripts::Infrastructure {

constexpr int ClampToMoney(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Game::Scripts::Infrastructure

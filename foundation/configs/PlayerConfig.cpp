#include "foundation/configs/PlayerConfig.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace Game::Configs {
namespace {

// Truncates toward zero; values beyond the 32-bit range become its ends instead of undefined casts.
int TruncateToInt(float value) {
    constexpr float limit = 2147483648.0f;  // 2^31, exact in single precision
    if (value >= limit) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

int PlayerConfig::GetMoneyByLevel(int level) const {
    const int n = static_cast<int>(moneyRewards.size());
    if (n == 0) {
        return 0;
    }
    // A level below 0 would index before the table; it pays what level 0 pays.
    if (level < 0) {
        level = 0;
    }
    if (level < n - 1) {
        return moneyRewards[static_cast<std::size_t>(level)];
    }
    // Deliberately level - n, not level - (n - 1): level n - 1 pays the last entry divided by 1.1.
    const float growth = std::pow(1.1f, static_cast<float>(level - n));
    return TruncateToInt(growth * static_cast<float>(moneyRewards.back()));
}

}  // namespace Game::Configs

#pragma once

// The draw the content's randomizers share: an index in [0, count - 1), so the last entry is never
// chosen, except that a single entry is always chosen; none when the list is empty.

#include <cstddef>
#include <optional>

#include "engine/core/Random.h"

namespace Game::Scripts::Units {

inline std::optional<std::size_t> DrawVariantIndex(engine::Random& random, std::size_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    // An empty range gives its lower bound, so one entry draws 0.
    return static_cast<std::size_t>(random.Range(0, static_cast<int>(count) - 1));
}

}  // namespace Game::Scripts::Units

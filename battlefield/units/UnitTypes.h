#pragma once

// The small value types of the units: the locomotion style that moves pass to the animation.

#include <cstdint>

namespace Game::Scripts::Units {

// The "Seed" value the animation blends to.
enum class AnimationSeed : std::int32_t {
    Common = 0,
    Scary = 1,
    Crawl = 2,
    Sitting = 3,
};

}  // namespace Game::Scripts::Units

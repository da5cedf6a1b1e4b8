#pragma once

// What changed on the lobby's drone model when it is asked to rebuild.

#include <cstdint>

namespace Game::Scripts::Infrastructure {

enum class DroneUpgradeType : std::int32_t {
    Parameter = 0,
    Skin = 1,
};

}  // namespace Game::Scripts::Infrastructure

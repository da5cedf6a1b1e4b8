#pragma once

// Which road of scenes has finished loading: a battle or the lobby.

#include <cstdint>

namespace Game::Scripts::Infrastructure {

enum class SceneType : std::int32_t {
    AirDroneScene = 0,
    Lobby = 1,
};

}  // namespace Game::Scripts::Infrastructure

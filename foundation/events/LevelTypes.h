#pragma once

// The road's scene kinds and a wave's identity, as the level events carry them.

#include <cstdint>
#include <string>

namespace Game::Scripts::Infrastructure {

// Which road of scenes has finished loading: a battle or the lobby.
enum class SceneType : std::int32_t {
    AirDroneScene = 0,
    Lobby = 1,
};

// One wave of a level: its number from 0 and the level's mission kind ("attack" or "defend").
struct WaveData {
    int Index = 0;
    std::string LevelType;

    friend bool operator==(const WaveData&, const WaveData&) = default;
};

}  // namespace Game::Scripts::Infrastructure

#pragma once

// One wave of a level: its number from 0 and the level's mission kind ("attack" or "defend").

#include <string>

namespace Game::Scripts::Infrastructure {

struct WaveData {
    int Index = 0;
    std::string LevelType;

    friend bool operator==(const WaveData&, const WaveData&) = default;
};

}  // namespace Game::Scripts::Infrastructure

#pragma once

// Measures how long the current battle has lasted.

namespace Game::Scripts::Infrastructure {

class ILevelTimer {
public:
    virtual ~ILevelTimer() = default;

    // Whole seconds of scaled time since the last battle start (since start-up before the first one).
    virtual int LevelTimeLength() const = 0;
};

}  // namespace Game::Scripts::Infrastructure

#pragma once

// The random draw behind the levels past the end of the level list.

namespace Game::Scripts::Infrastructure {

class ILevelDraw {
public:
    virtual ~ILevelDraw() = default;

    // A uniform integer in [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace Game::Scripts::Infrastructure

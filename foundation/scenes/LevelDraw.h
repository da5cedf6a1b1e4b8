#pragma once

// The level draw on the world's seedable random generator.

#include "engine/core/Random.h"
#include "foundation/scenes/ILevelDraw.h"

namespace Game::Scripts::Infrastructure {

class LevelDraw final : public ILevelDraw {
public:
    void Construct(engine::Random& random);

    int Range(int minInclusive, int maxExclusive) override;

private:
    engine::Random* _random = nullptr;
};

}  // namespace Game::Scripts::Infrastructure

/*
 * Forwards each draw to the generator handed to Construct, which is held by pointer and so must
 * outlive this object.
 */
#include "foundation/scenes/LevelDraw.h"

#include <stdexcept>

namespace Game::Scripts::Infrastructure {

void LevelDraw::Construct(engine::Random& random) {
    _random = &random;
}

int LevelDraw::Range(int minInclusive, int maxExclusive) {
    if (!_random) throw std::logic_error("LevelDraw::Range: no random generator was given");
    return _random->Range(minInclusive, maxExclusive);
}

}  // namespace Game::Scripts::Infrastructure

#pragma once

// The in-place Fisher-Yates shuffle of the loop states, with the state's own generator.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Game::Scripts::Units::States {

template <class T>
void Shuffle(std::vector<T>& list, engine::Random& rng) {
    for (std::size_t n = list.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(rng.Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace Game::Scripts::Units::States

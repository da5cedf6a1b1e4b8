#pragma once

// The unlock rank the lobby announces with a bought or unlocked item: the place of its unlock level among
// the distinct unlock levels of the priced (paid or rewarded) items of its kind, in catalogue order,
// counted from 1; 0 for an item that is not priced.

#include <algorithm>
#include <vector>

namespace Game::Scripts::Lobby {

template <class Data>
bool IsPriced(const Data& item) {
    return item.cost > 0 || item.isReward;
}

template <class Data>
int ItemLevel(const std::vector<Data>& items, const Data& item) {
    if (!IsPriced(item)) return 0;
    std::vector<int> levels;
    for (const Data& each : items) {
        if (IsPriced(each) && std::find(levels.begin(), levels.end(), each.levelToOpen) == levels.end()) {
            levels.push_back(each.levelToOpen);
        }
    }
    const auto found = std::find(levels.begin(), levels.end(), item.levelToOpen);
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

}  // namespace Game::Scripts::Lobby

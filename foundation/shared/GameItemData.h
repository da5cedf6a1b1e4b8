#pragma once

// What the lobby announces when an item is bought or unlocked: its analytics name and unlock rank.

#include <string>

namespace Game::Scripts::Lobby {

struct GameItemData {
    std::string GameItemName;
    int ItemLevel = 0;

    friend bool operator==(const GameItemData&, const GameItemData&) = default;
};

}  // namespace Game::Scripts::Lobby

#pragma once

// The outcome of the last battle, as the saved record stores it (by number) and analytics reports it.

#include <cstdint>

namespace Game::Scripts::Infrastructure::Enum {

enum class LevelResultType : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
    // The application was closed while a battle ran.
    GameClosed = 3,
};

}  // namespace Game::Scripts::Infrastructure::Enum

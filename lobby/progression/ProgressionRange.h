#pragma once

// Which levels the lobby's level strip shows: from the level at which the last free drone was reached
// up to the level before the next free drone.

#include <vector>

namespace Game::UI {

struct ProgressionRange {
    // Indexes into the free drones' unlock levels: the one reached last and the next to come.
    int start = 0;
    int next = 0;
    // Levels first .. first + cellCount - 1, one cell each; no cell when cellCount <= 0.
    int first = 0;
    int cellCount = 0;

    // rewardLevels: the free drones' unlock levels in configuration order, at least one; level: the
    // player's level index. The indexes are searched in list order, not by value, so a catalogue out of
    // order can give no cells.
    static ProgressionRange For(const std::vector<int>& rewardLevels, int level);
};

}  // namespace Game::UI

#include "foundation/scenes/LevelSceneRule.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace Game::Scripts::Infrastructure::LevelSceneRule {

namespace {

int PlayedLevel(int level) {
    return std::max(level, 0);
}

int Count(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

}  // namespace

std::size_t EntryIndex(int level, std::size_t count, ILevelDraw& draw, std::string_view listName) {
    if (count == 0) {
        throw std::invalid_argument(std::string(listName) + " is empty, so level " + std::to_string(level) +
                                    " has no scene");
    }
    const int played = PlayedLevel(level);
    const int entries = Count(count);
    const int last = entries - 1;
    if (played < entries) return static_cast<std::size_t>(played);
    // A list no longer than the tutorial levels has nothing to draw from: its last entry repeats.
    if (entries <= NumberOfTutorialLevels) return static_cast<std::size_t>(last);
    const int drawn = NumberOfTutorialLevels + draw.Range(0, entries - NumberOfTutorialLevels);
    return static_cast<std::size_t>(std::clamp(drawn, NumberOfTutorialLevels, last));
}

int LevelLoop(int level, std::size_t count) {
    const int played = PlayedLevel(level);
    if (played < NumberOfTutorialLevels) return 0;
    // Without entries after the tutorial ones each level counts as a loop of its own.
    const int loopLength = std::max(Count(count) - NumberOfTutorialLevels, 1);
    return (played - NumberOfTutorialLevels) / loopLength + 1;
}

bool IsRandomLevel(int level, std::size_t count) {
    return PlayedLevel(level) >= Count(count);
}

}  // namespace Game::Scripts::Infrastructure::LevelSceneRule

#pragma once

// Which entry of a level list a level plays: the tutorial levels and the levels within the list play
// their own entry; past its end an entry after the tutorial ones is drawn at random. Negative levels
// play as level 0 and no index leaves the list, however short it is.

#include <cstddef>
#include <string_view>

#include "foundation/scenes/ILevelDraw.h"

namespace Game::Scripts::Infrastructure::LevelSceneRule {

inline constexpr int NumberOfTutorialLevels = 4;

// The index in a list of `count` entries; an empty list, named `listName` in the error, has none.
std::size_t EntryIndex(int level, std::size_t count, ILevelDraw& draw, std::string_view listName);
// 0 on the tutorial levels, then 1 for the first run through the entries after them, 2 for the next...
int LevelLoop(int level, std::size_t count);
// The level lies past the end of a list of `count` entries.
bool IsRandomLevel(int level, std::size_t count);

}  // namespace Game::Scripts::Infrastructure::LevelSceneRule

/*
 * Checks the rule that turns a level number and the length of a level list into a list entry, a
 * loop number and a random flag. Levels inside the list play their own entry without a draw;
 * levels past its end draw an entry from index 4 upwards. Each row goes through the three
 * functions, and the scripted draw records the ranges it was asked for, so an unwanted draw fails
 * as surely as a wrong result. The rows cover several list lengths, then inputs outside the normal
 * range, and a last test covers the empty list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/scenes/LevelSceneRule.h"
#include "tests/foundation/scenes/ScriptedLevelDraw.h"

namespace Game::Scripts::Infrastructure {
namespace {

// A row of inputs and expected results. The draw is optional because a drawn 0 must differ from no
// draw at all: the scripted draw also returns 0 when it has no values left.
struct LevelCase {
    std::size_t count;
    int level;
    // The value the draw hands out; none when the level must not draw.
    std::optional<int> drawn;
    std::size_t entry;
    int loop;
    bool random;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LevelCase; without it a failing row would be printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "count " << c.count << " level " << c.level;
}

class LevelToEntry : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelToEntry, a_level_plays_its_entry_and_past_the_list_draws_one_after_the_tutorial_levels) {
    const LevelCase& c = GetParam();
    Testing::ScriptedLevelDraw draw;
    if (c.drawn) draw.values = {*c.drawn};

    EXPECT_EQ(LevelSceneRule::EntryIndex(c.level, c.count, draw, "levels"), c.entry);
    EXPECT_EQ(LevelSceneRule::LevelLoop(c.level, c.count), c.loop);
    EXPECT_EQ(LevelSceneRule::IsRandomLevel(c.level, c.count), c.random);
    using Ranges = std::vector<std::pair<int, int>>;
    // The upper bound is exclusive: 7 entries ask for {0, 3}, so the draw gives 0 to 2 and the
    // entry is 4 to 6. The cast comes before the subtraction, which keeps the arithmetic signed.
    const Ranges expectedDraws = c.drawn ? Ranges{{0, static_cast<int>(c.count) - 4}} : Ranges{};
    EXPECT_EQ(draw.ranges, expectedDraws);
}

// From level 4 on, the expected loops fit 1 + (level - 4) / (count - 4) in whole numbers: level 6
// gives 1 + 2 / 3 = 1, level 7 gives 1 + 3 / 3 = 2, and level 10 gives 1 + 6 / 3 = 3.
INSTANTIATE_TEST_SUITE_P(SevenLevels, LevelToEntry,
                         ::testing::Values(LevelCase{7, 0, {}, 0, 0, false}, LevelCase{7, 3, {}, 3, 0, false},
                                           LevelCase{7, 4, {}, 4, 1, false}, LevelCase{7, 6, {}, 6, 1, false},
                                           LevelCase{7, 7, 0, 4, 2, true}, LevelCase{7, 8, 2, 6, 2, true},
                                           LevelCase{7, 10, 1, 5, 3, true}));

// Six entries can be drawn here, so the loop grows every six levels: 10 and 15 are in loop 2, 16
// and 21 in loop 3.
INSTANTIATE_TEST_SUITE_P(
    TenLevels, LevelToEntry,
    ::testing::Values(LevelCase{10, 0, {}, 0, 0, false}, LevelCase{10, 3, {}, 3, 0, false},
                      LevelCase{10, 4, {}, 4, 1, false}, LevelCase{10, 9, {}, 9, 1, false},
                      LevelCase{10, 10, 0, 4, 2, true}, LevelCase{10, 15, 5, 9, 2, true},
                      LevelCase{10, 16, 3, 7, 3, true}, LevelCase{10, 21, 0, 4, 3, true}));

INSTANTIATE_TEST_SUITE_P(SixLevels, LevelToEntry,
                         ::testing::Values(LevelCase{6, 5, {}, 5, 1, false}, LevelCase{6, 6, 1, 5, 2, true}));

// A negative level plays as level 0; a list too short for the level repeats its last entry and never
// divides by its empty remainder; a draw out of its range still lands inside the list.
INSTANTIATE_TEST_SUITE_P(OutOfRange, LevelToEntry,
                         ::testing::Values(LevelCase{7, -1, {}, 0, 0, false},
                                           LevelCase{7, -40, {}, 0, 0, false},
                                           LevelCase{3, 3, {}, 2, 0, true}, LevelCase{3, 9, {}, 2, 6, true},
                                           LevelCase{4, 6, {}, 3, 3, true}, LevelCase{7, 9, 99, 6, 2, true}));

// The third argument of the rule is a label for the error text, not a lookup key; FAIL returns
// from the test when no exception comes.
TEST(LevelSceneRule, an_empty_list_has_no_scene_for_any_level_and_says_which_list) {
    Testing::ScriptedLevelDraw draw;
    try {
        LevelSceneRule::EntryIndex(2, 0, draw, "sceneConfig.gamePlayLevels");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("sceneConfig.gamePlayLevels"), std::string::npos);
    }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

/*
 * Pins the arithmetic behind the win screen's rewards with tables of inputs and expected results.
 * It covers progress towards the next free drone, the percent label, the multiplier sector under a
 * needle, the paid amount and the needle's phase. The functions are called directly with no world
 * or screen, so each row stands alone, and the edge rows cover empty tables, integer limits, NaN
 * and infinity.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "battle-ui/screens/WinRewardRules.h"

namespace Game::UI {
namespace {

// Free drones opening at levels 0, 5 and 10.
constexpr std::array<int, 3> kRewardLevels{0, 5, 10};

// One row: levelWon is the input and the other fields are the expected result.
struct ProgressCase {
    int levelWon;
    float runFrom;
    float progress;
    bool hidePercent;
    bool bounceBar;
    bool advanceDrone;
    int nextLevel;
};

class DroneProgressTable : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(DroneProgressTable, runs_the_bar_towards_the_next_free_drone) {
    const ProgressCase& c = GetParam();
    const DroneProgress p = CalculateDroneProgress(c.levelWon, kRewardLevels);
    EXPECT_FLOAT_EQ(p.runFrom, c.runFrom);
    EXPECT_FLOAT_EQ(p.progress, c.progress);
    EXPECT_EQ(p.hidePercent, c.hidePercent);
    EXPECT_EQ(p.bounceBar, c.bounceBar);
    EXPECT_EQ(p.advanceDrone, c.advanceDrone);
    EXPECT_EQ(p.nextLevel, c.nextLevel);
}

// The level just won counts as done. Winning level 3 gives (3 + 1 - 0) / 5 = 0.8 of the way from 0
// to 5, and winning level 4 fills the bar and advances the drone. Level 5 opens the next stretch:
// (5 + 1 - 5) / 5 = 0.2 of the way to 10.
INSTANTIATE_TEST_SUITE_P(
    FreeDronesAt0_5_10, DroneProgressTable,
    ::testing::Values(
        // levelWon, runFrom, progress, hidePercent, bounceBar, advanceDrone, nextLevel
        ProgressCase{0, 0.0f, 0.2f, false, false, false, 5},
        ProgressCase{3, 0.0f, 0.8f, false, false, false, 5},
        ProgressCase{4, 0.0f, 1.0f, false, false, true, 5},
        ProgressCase{5, 0.0f, 0.2f, false, false, false, 10},
        ProgressCase{9, 0.0f, 1.0f, false, false, true, 10},
        // The last free drone reached: nothing is left, the bar runs to full and bounces.
        ProgressCase{10, 0.0f, 1.0f, true, true, true, 10},
        // Past it, the bar stays full.
        ProgressCase{12, 1.0f, 1.0f, true, true, true, 10}));

// With an empty table the bar starts and ends full, and no drone is advanced, unlike the rows past
// the last free drone.
TEST(DroneProgress, without_free_drones_shows_a_full_bar_and_no_percent) {
    const DroneProgress p = CalculateDroneProgress(3, std::span<const int>{});
    EXPECT_FLOAT_EQ(p.progress, 1.0f);
    EXPECT_FLOAT_EQ(p.runFrom, 1.0f);
    EXPECT_TRUE(p.hidePercent);
    EXPECT_FALSE(p.advanceDrone);
}

// The second argument is a count, so with 3 drones the last id is 2. INT_MAX must be capped
// without overflowing on the added one, and a count of 0 gives 0 rather than -1.
TEST(DroneProgress, raises_the_drone_id_only_up_to_the_last_configured_drone) {
    EXPECT_EQ(AdvancedDroneId(0, 3), 1);
    EXPECT_EQ(AdvancedDroneId(2, 3), 2);
    EXPECT_EQ(AdvancedDroneId(INT_MAX, 3), 2);
    EXPECT_EQ(AdvancedDroneId(0, 0), 0);
}

// 0.4 percent rounds down and 99.5 rounds up. NaN needs an answer of its own, because converting
// it to an integer is undefined.
TEST(PercentLabel, rounds_to_a_whole_percent_and_survives_bad_values) {
    EXPECT_EQ(PercentLabel(0.8f), "80%");
    EXPECT_EQ(PercentLabel(0.004f), "0%");
    EXPECT_EQ(PercentLabel(0.995f), "100%");
    EXPECT_EQ(PercentLabel(1.0f), "100%");
    EXPECT_EQ(PercentLabel(std::numeric_limits<float>::quiet_NaN()), "0%");
}

struct SectorCase {
    float angle;
    int coefficient;  // 0: no sector
};

class MultiplierSectors : public ::testing::TestWithParam<SectorCase> {
protected:
    // Upper ends are fractions of a half turn, so the sectors end at 36, 72, 108, 144 and 180
    // degrees. All of them start at 0 and overlap, which is why the ascending order decides the
    // match.
    const std::vector<CoefficientPair> pairs{
        {{0, 0.2f}, 1}, {{0, 0.4f}, 2}, {{0, 0.6f}, 3}, {{0, 0.8f}, 4}, {{0, 1.0f}, 5}};
};

TEST_P(MultiplierSectors, take_the_first_sector_whose_upper_end_is_strictly_above_the_needle) {
    const CoefficientPair* pair = CoefficientAt(pairs, GetParam().angle);
    EXPECT_EQ(pair ? pair->coefficient : 0, GetParam().coefficient);
}

// A needle at 100 is past 36 and 72 but below 108, so the third sector wins.
INSTANTIATE_TEST_SUITE_P(FifthsOfTheHalfTurn, MultiplierSectors,
                         ::testing::Values(SectorCase{0.0f, 1}, SectorCase{35.9f, 1},
                                           // An upper end is not inside its own sector.
                                           SectorCase{36.0f, 2}, SectorCase{100.0f, 3}, SectorCase{179.9f, 5},
                                           // At the end of the swing no sector qualifies.
                                           SectorCase{180.0f, 0}));

TEST(MultiplierSectors, an_empty_table_has_no_sector) {
    EXPECT_EQ(CoefficientAt(std::span<const CoefficientPair>{}, 10.0f), nullptr);
}

struct RewardCase {
    int reward;
    int multiplier;
    int paid;
};

class RewardAmounts : public ::testing::TestWithParam<RewardCase> {};

// INT_MAX / 2 + 1 doubled is one more than INT_MAX, so it saturates instead of wrapping to a
// negative amount. Negative rewards multiply as usual and saturate at INT_MIN.
TEST_P(RewardAmounts, multiply_in_64_bits_and_saturate_to_the_money_range) {
    EXPECT_EQ(RewardAmount(GetParam().reward, GetParam().multiplier), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardAmounts,
                         ::testing::Values(RewardCase{100, 3, 300}, RewardCase{100, 1, 100},
                                           RewardCase{INT_MAX, 1, INT_MAX},
                                           RewardCase{INT_MAX / 2 + 1, 2, INT_MAX},
                                           RewardCase{INT_MAX, INT_MAX, INT_MAX},
                                           RewardCase{INT_MIN, 2, INT_MIN}, RewardCase{-100, 3, -300}));

// A time of 5.0 in a period of 2 leaves 1.0, which is half a period. A zero or negative period and
// an infinite time have no usable remainder, so they give 0.
TEST(NeedlePhase, wraps_by_the_period_and_is_zero_for_a_bad_period_or_time) {
    EXPECT_FLOAT_EQ(NeedlePhase(0.5, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(NeedlePhase(5.0, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(NeedlePhase(1.0, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(NeedlePhase(1.0, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(NeedlePhase(std::numeric_limits<double>::infinity(), 2.0f), 0.0f);
}

}  // namespace
}  // namespace Game::UI

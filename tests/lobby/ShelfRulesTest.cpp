/*
 * Checks the lobby shelf's two pure rules against tables: which look an item gets, and which
 * warning, if any, stops a drag as it starts. Each table row becomes one test case that passes its
 * offer and player state straight to the rule and compares the answer. No world or scene is built,
 * and the rows share no state, so a case can be added or run alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "lobby/shelf/ShelfRules.h"

namespace Game::Lobby::Testing {
namespace {

using Scripts::Lobby::DragStartWarning;
using Scripts::Lobby::LookOf;
using Scripts::Lobby::ShelfItemLook;
using Scripts::Lobby::ShelfOffer;
using Scripts::Services::AdsLoadingStage;

// The braces of an offer hold, in order, the level at which the item opens, its cost and whether
// an ad unlocks it.
struct LookCase {
    const char* name;
    ShelfOffer offer;
    int playerLevel;
    ShelfItemLook look;
};

class ShelfLook : public ::testing::TestWithParam<LookCase> {};

// Once the player's level reaches the open level the look is Model, whatever the cost: {4, 0,
// false} at level 4 is already open. Below it, a positive cost or an ad gives Greyed, and an item
// with neither gives Padlock, so {6, -5, false} at level 4 is padlocked.
TEST_P(ShelfLook, follows_the_open_level_and_whether_the_item_is_priced) {
    const LookCase& c = GetParam();
    EXPECT_EQ(LookOf(c.offer, c.playerLevel), c.look);
}

// The lambda turns each row's name into the test's name, so names must be unique within the table
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ShelfLook,
    ::testing::Values(LookCase{"free_open", {0, 0, false}, 0, ShelfItemLook::Model},
                      LookCase{"free_open_at_its_level", {4, 0, false}, 4, ShelfItemLook::Model},
                      LookCase{"free_above_level", {6, 0, false}, 4, ShelfItemLook::Padlock},
                      LookCase{"paid_above_level", {6, 300, false}, 4, ShelfItemLook::Greyed},
                      LookCase{"rewarded_above_level", {6, 0, true}, 4, ShelfItemLook::Greyed},
                      LookCase{"paid_open", {2, 900, false}, 3, ShelfItemLook::Model},
                      LookCase{"negative_cost_counts_as_free", {6, -5, false}, 4, ShelfItemLook::Padlock}),
    [](const auto& info) { return std::string(info.param.name); });

struct WarningCase {
    const char* name;
    ShelfOffer offer;
    int playerLevel;
    int money;
    AdsLoadingStage stage;
    // Empty when the drag may start without a warning.
    std::optional<std::string_view> warning;
};

class DragWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(DragWarning, is_the_first_that_applies) {
    const WarningCase& c = GetParam();
    EXPECT_EQ(DragStartWarning(c.offer, c.playerLevel, c.money, c.stage), c.warning);
}

constexpr auto loading = AdsLoadingStage::Loading;
constexpr auto ready = AdsLoadingStage::ReadyToShow;

// The money limit is inclusive: at a cost of 300, 299 warns and 300 does not. The affordable row
// runs while ads are loading, which also shows that the ad state does not hold back an item paid
// for with money.
INSTANTIATE_TEST_SUITE_P(
    Table, DragWarning,
    ::testing::Values(
        // The level comes before the ad state and the money.
        WarningCase{"locked_paid_without_money", {6, 300, false}, 4, 0, ready, "not ready"},
        WarningCase{"locked_rewarded_while_loading", {6, 0, true}, 4, 0, loading, "not ready"},
        WarningCase{"rewarded_while_loading", {2, 0, true}, 4, 0, loading, "no ads to show"},
        WarningCase{"rewarded_ready", {2, 0, true}, 4, 0, ready, std::nullopt},
        // A rewarded item never asks for money, even with a cost.
        WarningCase{"rewarded_priced_ready_without_money", {2, 500, true}, 4, 0, ready, std::nullopt},
        WarningCase{"paid_short_of_money", {2, 300, false}, 4, 299, ready, "not enough money"},
        WarningCase{"paid_exactly_affordable", {2, 300, false}, 4, 300, loading, std::nullopt},
        WarningCase{"free_open", {0, 0, false}, 0, 0, loading, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Lobby::Testing

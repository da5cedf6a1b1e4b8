/*
 * Checks how the shelf arranges items in pages of five and moves from page to page. AddDrones puts
 * the catalogue on the shelf, FIllEmpty pads the last page with empty places, and both kinds are
 * then reached by page and slot. Arrows and IncrementIndex change the current page, and the shelf
 * slides there over several frames, so positions are compared only after enough of them. Clearing,
 * a missing saved status and the sounds of a choice are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "tests/lobby/LobbyFixture.h"

namespace Game::Lobby::Testing {
namespace {

using Page = ContactItemsPanel::ContactItemsPage;

// Compares axis by axis, so that a failure names the coordinate that is off.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct PlacementCase {
    int slot;
    int page;
    engine::Vector3 local;
};

TEST(ShelfPlacement, slots_are_a_back_row_of_three_and_a_front_row_of_two_two_units_apart_per_page) {
    // Each page adds 2 to x and leaves y and z alone: slot 0 on page 1 is at -0.32 + 2 = 1.68, and
    // slot 4 on page 2 at 0.18 + 4 = 4.18.
    const PlacementCase cases[] = {
        {0, 0, {-0.32f, 0.0f, 0.08f}},  {1, 0, {0.0f, 0.0f, 0.08f}},   {2, 0, {0.33f, 0.0f, 0.08f}},
        {3, 0, {-0.14f, 0.0f, -0.30f}}, {4, 0, {0.18f, 0.0f, -0.30f}}, {0, 1, {1.68f, 0.0f, 0.08f}},
        {4, 2, {4.18f, 0.0f, -0.30f}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " of page " + std::to_string(c.page));
        ExpectNear(Page::Placement(c.slot, c.page), c.local);
    }
}

using ShelfPages = LobbyFixture;

TEST_F(ShelfPages, items_fill_pages_of_five_and_the_last_page_is_filled_with_empty_places) {
    // Seven items make a full page and one with two items, which leaves slots 2 to 4 for empty
    // places.
    for (int i = 0; i < 7; ++i) AddDrone(0, 0, false);
    Build();
    AddDrones();
    panel->FIllEmpty();

    ASSERT_EQ(panel->Pages().size(), 2u);
    EXPECT_EQ(panel->Pages()[0].Count(), 5);
    EXPECT_EQ(panel->Pages()[1].Count(), 5);
    for (int slot = 0; slot < 5; ++slot) {
        ContactItem& placed = ItemAt(1, slot);
        SCOPED_TRACE(placed.GetGameObject().Name());
        // Item names count on across pages while empty places are named by slot, so page 1 holds
        // Item5, Item6, Empty2, Empty3 and Empty4.
        EXPECT_EQ(placed.GetGameObject().Name(),
                  slot < 2 ? "Item" + std::to_string(5 + slot) : "Empty" + std::to_string(slot));
        EXPECT_EQ(placed.isAvailableToUse, slot < 2);
        EXPECT_EQ(placed.canvas->emptyLockItem->ActiveSelf(), slot >= 2);
        ExpectNear(placed.GetTransform().LocalPosition(), Page::Placement(slot, 1));
    }
}

TEST_F(ShelfPages, a_full_last_page_gets_no_empty_place_and_a_stage_without_items_no_page) {
    Build();
    // With no items there is no last page to fill, and none is created for the padding.
    panel->FIllEmpty();
    EXPECT_TRUE(panel->Pages().empty());

    for (int i = 0; i < 5; ++i) AddDrone(0, 0, false);
    AddDrones();
    panel->FIllEmpty();
    ASSERT_EQ(panel->Pages().size(), 1u);
    EXPECT_EQ(panel->Pages()[0].Count(), 5);
}

TEST_F(ShelfPages, the_stage_starts_on_the_page_of_the_last_owned_open_item) {
    AddDrone(0, 0, false);
    for (int i = 0; i < 5; ++i) AddDrone(0, 500, false);
    AddDrone(0, 500, false, true);  // owned, on page 1
    AddDrone(9, 0, false);          // free but locked: owned, yet not open
    Build();
    AddDrones();
    // The owned drone has index 6, and 6 / 5 = 1 in whole numbers.
    EXPECT_EQ(panel->CurrentIndex(), 1);
}

// Paid items, not owned, so the stage starts on page 0.
TEST_F(ShelfPages, pages_move_along_world_right_so_each_page_comes_where_page_0_stood) {
    // Twelve items make three pages, so the last index is 2.
    for (int i = 0; i < 12; ++i) AddDrone(0, 500, false);
    Build();
    AddDrones();
    Frames(1);
    const engine::Vector3 firstSlot = ItemAt(0, 0).GetTransform().Position();

    screen->arrows[1]->Press();
    Frames(10);
    // Half-way through the one-second move.
    EXPECT_GT(panel->GetTransform().Position().x, panel->DefaultPosition().x);
    EXPECT_LT(panel->GetTransform().Position().x, panel->DefaultPosition().x + 2.0f);
    // Together with the first 10 frames this is 21, just over the 20 that make up the one-second
    // move.
    Frames(11);
    ExpectNear(panel->GetTransform().Position(),
               panel->DefaultPosition() + engine::Vector3{2.0f, 0.0f, 0.0f});
    // Page 1 lies 2 further along the panel's own x, yet moving the panel by +2 in the world
    // brings it to page 0's place. The panel's x axis therefore points against the world's.
    ExpectNear(ItemAt(1, 0).GetTransform().Position(), firstSlot);

    screen->arrows[1]->Press();
    screen->arrows[1]->Press();  // past the last page: stays on it
    Frames(21);
    EXPECT_EQ(panel->CurrentIndex(), 2);
    ExpectNear(ItemAt(2, 0).GetTransform().Position(), firstSlot);
}

TEST_F(ShelfPages, arrows_show_only_where_there_is_a_page_to_go_to) {
    for (int i = 0; i < 12; ++i) AddDrone(0, 500, false);
    Build();
    const auto arrows = [this] {
        // Draws each arrow as a character and a hidden one as a dash, so "->" means only the
        // forward arrow is on show.
        return std::string(screen->arrows[0]->GetGameObject().ActiveSelf() ? "<" : "-") +
               (screen->arrows[1]->GetGameObject().ActiveSelf() ? ">" : "-");
    };
    panel->UpdatePage(true);
    EXPECT_EQ(arrows(), "--");

    AddDrones();
    panel->UpdatePage(true);
    ASSERT_EQ(panel->Pages().size(), 3u);
    EXPECT_EQ(arrows(), "->");
    panel->IncrementIndex(1);
    EXPECT_EQ(arrows(), "<>");
    // 1 + 5 = 6 is held at the last index, 2; below, 2 - 9 = -7 is held at 0.
    panel->IncrementIndex(5);
    EXPECT_EQ(arrows(), "<-");
    panel->IncrementIndex(-9);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(arrows(), "->");
}

TEST_F(ShelfPages, clearing_destroys_every_item_and_stands_the_shelf_at_page_0_at_once) {
    for (int i = 0; i < 7; ++i) AddDrone(0, 0, false);
    Build();
    AddDrones();
    panel->FIllEmpty();
    panel->IncrementIndex(1);
    // Stops a quarter of the way through the move, so that Clear has to reset a shelf that is
    // still sliding.
    Frames(5);
    const engine::Ref<ContactItem> first = ItemAt(0, 0);

    panel->Clear();
    EXPECT_TRUE(panel->Pages().empty());
    EXPECT_EQ(panel->CurrentIndex(), 0);
    ExpectNear(panel->GetTransform().Position(), panel->DefaultPosition());
    // The page list is empty at once, but the item objects are only checked as destroyed after a
    // frame.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(panel->GetGameObject().ChildCount(), 0u);
}

TEST_F(ShelfPages, an_item_without_a_saved_status_is_left_off_with_an_error) {
    AddDrone(0, 0, false);
    AddDrone(0, 0, false);
    // Removes the status of drone 0 only. Drone 1 still finds its own, so statuses are matched by
    // ID and not by position in the list.
    data.data.DronePurchaseStatuses.erase(data.data.DronePurchaseStatuses.begin());
    Build();
    AddDrones();
    ASSERT_EQ(panel->Pages().size(), 1u);
    EXPECT_EQ(panel->Pages()[0].Count(), 1);
    EXPECT_TRUE(log.Contains("drone 0 has no saved purchase status, so it is left off the shelf"));
}

TEST_F(ShelfPages, each_choice_vibrates_and_the_first_three_play_the_drone_gun_and_rocket_sounds) {
    AddDrone(0, 0, false);
    Build();
    Frames(1);
    journal.clear();
    // The same id is chosen each time, so the sound follows the number of choices made and not the
    // item. The fourth choice only vibrates.
    for (int i = 0; i < 4; ++i) panel->OnChoose().Execute(0);
    EXPECT_THAT(journal, ::testing::ElementsAre("vibrate", "sound: drone", "vibrate", "sound: machine gun",
                                                "vibrate", "sound: rocket", "vibrate"));
}

}  // namespace
}  // namespace Game::Lobby::Testing

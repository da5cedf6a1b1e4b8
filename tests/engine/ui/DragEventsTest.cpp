/*
 * Drives a press, moves and a lift through the UI fixture and compares the order of recorded
 * callbacks with an expected journal. The recorders on one card share that journal, so drag and
 * press events appear in the order they were delivered. The cases cover the distance at which a
 * press becomes a drag, which object keeps receiving the drag, and what is left once the finger
 * lifts. The same rules are checked for a UI panel and for a 3-D object.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/FakeColliders.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

class DragEvents : public UIFixture {
protected:
    GameObject& card = Panel("Card", {0, 0, 300, 300});
    DragRecorder& cardDrag = card.AddComponent<DragRecorder>(journal);
    PressRecorder& cardPress = card.AddComponent<PressRecorder>(journal);
};

TEST_F(DragEvents, a_drag_begins_at_the_threshold_and_moves_with_the_finger) {
    Down({100, 100});
    // This is sqrt(36 + 49), about 9.2 from the press and still no drag; the next move is sqrt(36
    // + 64) = 10 and starts one, so reaching the threshold is enough.
    MoveTo({106, 107});
    EXPECT_EQ(journal, (Journal{"Card.Down"}));
    MoveTo({106, 108});
    EXPECT_EQ(journal, (Journal{"Card.Down", "Card.BeginDrag", "Card.Drag(106,108)"}));
    // A frame in which the finger rests must add no Drag entry.
    world.Step();
    MoveTo({150, 120});
    Up();
    EXPECT_EQ(journal, (Journal{"Card.Down", "Card.BeginDrag", "Card.Drag(106,108)", "Card.Drag(150,120)",
                                "Card.Up", "Card.EndDrag"}));
    // The release still reports a drag in progress, and no Click follows it.
    EXPECT_TRUE(cardPress.received.back().dragging);
}

TEST_F(DragEvents, a_press_that_stays_under_the_threshold_clicks_and_never_drags) {
    Down({100, 100});
    MoveTo({109, 100});
    Up();
    EXPECT_EQ(journal, (Journal{"Card.Down", "Card.Up", "Card.Click"}));
}

TEST_F(DragEvents, the_dragged_element_is_kept_when_it_stops_taking_the_pointer) {
    GameObject& zone = Panel("Zone", {500, 0, 300, 300});
    zone.AddComponent<DragRecorder>(journal);
    zone.AddComponent<HoverRecorder>(journal);
    // From here the ray passes through the card, yet Drag, Up and EndDrag keep going to it; Zone
    // gets hover events but none for the drag.
    cardDrag.onBegin = [&] { card.GetComponent<Image>()->SetRaycastTarget(false); };
    Down({100, 100});
    MoveTo({200, 100});
    MoveTo({600, 100});
    Up();
    EXPECT_EQ(journal, (Journal{"Card.Down", "Card.BeginDrag", "Card.Drag(200,100)", "Zone.Enter",
                                "Card.Drag(600,100)", "Card.Up", "Card.EndDrag", "Zone.Exit"}));
    EXPECT_EQ(cardPress.received.back().dragged, &card);
}

TEST_F(DragEvents, a_3d_item_is_dragged_to_the_end_after_switching_its_collider_off) {
    FakeColliders colliders;
    events.SetRaycaster3D(&colliders);
    GameObject& item = world.GetSceneManager().StartScene().CreateRoot("Item");
    GameObject& dropZone = world.GetSceneManager().StartScene().CreateRoot("DropZone");
    colliders.Add(item, {0, 1000, 200, 200}, 5.0f);
    colliders.Add(dropZone, {0, 1000, 1080, 600}, 20.0f);
    DragRecorder& itemDrag = item.AddComponent<DragRecorder>(journal);
    dropZone.AddComponent<DragRecorder>(journal);
    itemDrag.onBegin = [&] { colliders.Of(item).enabled = false; };

    // Both colliders contain this point; the item wins with distance 5 against 20.
    Down({100, 1100});
    MoveTo({100, 1150});
    MoveTo({700, 1300});
    Up();
    EXPECT_EQ(journal,
              (Journal{"Item.BeginDrag", "Item.Drag(100,1150)", "Item.Drag(700,1300)", "Item.EndDrag"}));
}

TEST_F(DragEvents, a_lifted_drag_ends_only_once_and_a_new_press_starts_afresh) {
    Down({100, 100});
    MoveTo({150, 100});
    Up();
    journal.clear();
    // Pressing where the last drag began gives a plain click, so no drag state is carried over.
    Down({100, 100});
    Up();
    EXPECT_EQ(journal, (Journal{"Card.Down", "Card.Up", "Card.Click"}));
}

}  // namespace
}  // namespace engine::testing

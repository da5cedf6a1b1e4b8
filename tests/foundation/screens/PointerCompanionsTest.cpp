#include <gtest/gtest.h>

#include "foundation/screens/UICameraBlocker.h"
#include "foundation/screens/UIDragHandler.h"
#include "foundation/screens/UIElementCameraBlocker.h"
#include "tests/engine/ui/UIFixture.h"

namespace Game::UI {
namespace {

// A fire area at the bottom-left of the screen, driven by a real finger through the event system.
class PointerCompanions : public engine::testing::UIFixture {
protected:
    engine::GameObject& area = Panel("FireArea", {0, 0, 200, 200});
    const engine::Vector2 inside{100, 100};
    const engine::Vector2 outside{600, 600};
};

TEST_F(PointerCompanions, drag_handler_is_down_while_held_on_the_element) {
    auto& handler = area.AddComponent<UIDragHandler>();

    Down(inside);
    EXPECT_TRUE(handler.isDown);
    MoveTo({150, 150});
    EXPECT_TRUE(handler.isDown);
    Up();
    EXPECT_FALSE(handler.isDown);
}

TEST_F(PointerCompanions, drag_handler_clears_when_the_held_finger_slides_off_and_stays_clear) {
    auto& handler = area.AddComponent<UIDragHandler>();
    Down(inside);

    MoveTo(outside);
    EXPECT_FALSE(handler.isDown);
    MoveTo(inside);
    EXPECT_FALSE(handler.isDown);
}

TEST_F(PointerCompanions, drag_handler_clears_when_disabled_while_held) {
    auto& handler = area.AddComponent<UIDragHandler>();
    Down(inside);

    handler.SetEnabled(false);

    EXPECT_FALSE(handler.isDown);
}

TEST_F(PointerCompanions, element_camera_blocker_blocks_while_the_pointer_is_over_it) {
    UICameraBlocker blocker;
    area.AddComponent<UIElementCameraBlocker>().Construct(blocker);

    Down(inside);
    EXPECT_TRUE(blocker.IsBlocked());
    MoveTo(outside);
    EXPECT_FALSE(blocker.IsBlocked());
    MoveTo(inside);
    EXPECT_TRUE(blocker.IsBlocked());
    Up();
    EXPECT_FALSE(blocker.IsBlocked());
}

}  // namespace
}  // namespace Game::UI

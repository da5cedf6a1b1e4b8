/*
 * Checks how the machine gun crosshair opens under fire and closes again. Impulse raises one
 * shared value, world.Step lets it decay, and the parts are placed from what is left, so each test
 * fires first, steps frames next and then reads positions.
 */
#include <gtest/gtest.h>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {
namespace {

// A crosshair of three parts (right, up, centre) in a world of quarter-second frames.
class AimPanel : public ::testing::Test {
protected:
    AimPanel() {
        panelObject.AddComponent<engine::RectTransform>();
        // The parts are placed and handed over while the object is off, so the panel goes live
        // with its parts already at rest.
        right.SetAnchoredPosition({10, 0});
        up.SetAnchoredPosition({0, 20});
        centre.SetAnchoredPosition({0, 0});
        panelObject.SetActive(false);
        panel.aimParts = {right, up, centre};
        panel.amplitude = 50.0f;
        panelObject.SetActive(true);
    }

    static engine::WorldSettings QuarterSecondFrames() {
        engine::WorldSettings settings;
        settings.secondsPerFrame = 0.25;
        return settings;
    }

    engine::World world{QuarterSecondFrames()};
    engine::GameObject& panelObject = world.GetSceneManager().StartScene().CreateRoot("Aim");
    engine::RectTransform& right = engine::RectTransform::CreateChild(panelObject, "Right");
    engine::RectTransform& up = engine::RectTransform::CreateChild(panelObject, "Up");
    engine::RectTransform& centre = engine::RectTransform::CreateChild(panelObject, "Centre");
    MachineGunAimPanel& panel = panelObject.AddComponent<MachineGunAimPanel>();
};

TEST_F(AimPanel, each_bullet_adds_three_tenths_up_to_a_full_spread) {
    panel.Impulse();
    EXPECT_FLOAT_EQ(panel.ImpulseValue(), 0.3f);
    // Six bullets would add up to 1.8, but the value stops at 1.
    for (int i = 0; i < 5; ++i) panel.Impulse();
    EXPECT_FLOAT_EQ(panel.ImpulseValue(), 1.0f);
}

TEST_F(AimPanel, the_parts_spread_outward_by_the_decayed_impulse_and_the_centre_part_never_moves) {
    for (int i = 0; i < 4; ++i) panel.Impulse();

    world.Step();

    // 1 - 0.8 x 0.25 = 0.8 of the amplitude.
    EXPECT_EQ(right.AnchoredPosition(), engine::Vector2(50, 0));
    // Each outer part moves 0.8 x 50 = 40 away from its rest: 10 + 40 = 50 and 20 + 40 = 60.
    EXPECT_EQ(up.AnchoredPosition(), engine::Vector2(0, 60));
    EXPECT_EQ(centre.AnchoredPosition(), engine::Vector2(0, 0));
    // Losing 0.2 a frame, 0.8 is gone after four frames; the other two show that it stops at zero.
    world.Step(6);
    EXPECT_FLOAT_EQ(panel.ImpulseValue(), 0.0f);
    EXPECT_EQ(right.AnchoredPosition(), engine::Vector2(10, 0));
}

TEST_F(AimPanel, disabling_puts_the_parts_back_at_rest) {
    panel.Impulse();
    world.Step();
    // Without this check the test would also pass if the part had never moved.
    ASSERT_NE(up.AnchoredPosition(), engine::Vector2(0, 20));

    panel.SetEnabled(false);

    EXPECT_EQ(up.AnchoredPosition(), engine::Vector2(0, 20));
}

}  // namespace
}  // namespace Game::UI

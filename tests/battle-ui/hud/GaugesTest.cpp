/*
 * Checks the HUD's gauges: the heat needle, the machine gun's cooldown, the rocket lock-on with
 * its button pulse, and the salvo pips. The tests call the HUD's update methods directly with
 * values and read back fills, colours, angles and scales, stepping the world only where an
 * animation has to run. The fixture starts the HUD on the machine gun, which the overheat test
 * relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::UI {
namespace {

using Testing::DroneWeaponType;

class Gauges : public Testing::HudFixture {
protected:
    Gauges() { StartedHud(); }

    // "LLE": a loaded or empty sprite per pip, in row order.
    std::string Pips() const {
        // A pip with any other sprite reads as "?", which is how one still wearing its template's
        // sprite shows up.
        std::string pips;
        for (const auto& pip : hud->counterRocket->Counters()) {
            const std::string& sprite = pip->GetSprite().name;
            pips += sprite == "salvo_loaded" ? "L" : sprite == "salvo_empty" ? "E" : "?";
        }
        return pips;
    }
    float RocketButtonScale() const { return hud->rocketBtn->GetTransform().LocalScale().x; }
    // The least and the most scale of the rocket button over that many frames.
    std::pair<float, float> ScaleRangeOver(int frames) {
        // The scale before the first step counts too, so a swing already under way is part of the
        // range.
        float least = RocketButtonScale();
        float most = least;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            least = std::min(least, RocketButtonScale());
            most = std::max(most, RocketButtonScale());
        }
        return {least, most};
    }
};

struct NeedleCase {
    float heat;
    float angle;
};

class HeatNeedle : public Gauges, public ::testing::WithParamInterface<NeedleCase> {};

// The angle is 80 x heat - 40 with heat held at 1, so 0.25 gives -20 and 1.7 still gives 40.
TEST_P(HeatNeedle, turns_forty_degrees_either_side_and_fills_the_heat_image) {
    hud->UpdateMiniGunSlider(GetParam().heat);

    EXPECT_NEAR(NeedleAngle(), GetParam().angle, 1e-3f);
    EXPECT_FLOAT_EQ(hud->machineGunWearingBg->FillAmount(), std::min(GetParam().heat, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Heat, HeatNeedle,
                         ::testing::Values(NeedleCase{0.0f, -40.0f}, NeedleCase{0.25f, -20.0f},
                                           NeedleCase{0.5f, 0.0f}, NeedleCase{1.0f, 40.0f},
                                           NeedleCase{1.7f, 40.0f}));

TEST_F(Gauges, heat_gauge_fills_in_the_bad_colour_and_tells_overheat_only_on_the_machine_gun) {
    hud->UpdateMachineGunCooldownSlider(0.6f, false);
    EXPECT_FLOAT_EQ(hud->machineGunCooldownSlider->FillAmount(), 0.6f);
    // Red is the rocketBadColor that the fixture puts in the player config.
    EXPECT_EQ(hud->machineGunCooldownSlider->GetColor(), engine::Color::red);
    EXPECT_TRUE(Shown(*hud->overheatLbl));

    hud->UpdateMachineGunCooldownSlider(0.6f, true);
    EXPECT_FALSE(Shown(*hud->overheatLbl));

    // Switching to the rocket keeps the overheat label hidden even with a full gauge.
    hud->rocketBtn->Press();
    hud->UpdateMachineGunCooldownSlider(1.0f, false);
    EXPECT_FALSE(Shown(*hud->overheatLbl));
}

TEST_F(Gauges, a_full_lock_on_gauge_shows_the_rocket_fire_area_and_starts_one_pulse) {
    hud->UpdateRocketAimSlider(0.5f, engine::Color::blue, true);
    EXPECT_FLOAT_EQ(hud->rocketCooldownSlider->FillAmount(), 0.5f);
    EXPECT_EQ(hud->rocketCooldownSlider->GetColor(), engine::Color::blue);
    EXPECT_FALSE(Shown(*hud->rocketDragHandler));
    EXPECT_FALSE(hud->IsRocketPulse());

    hud->UpdateRocketAimSlider(1.0f, engine::Color::green, false);
    EXPECT_TRUE(Shown(*hud->rocketDragHandler));
    EXPECT_TRUE(hud->IsRocketPulse());
    world.Step();
    ASSERT_GT(RocketButtonScale(), 1.0f);

    // Values above 1 leave the running pulse alone: a second one would take this mid-swing scale as
    // the button's resting size.
    hud->UpdateRocketAimSlider(1.4f, engine::Color::green, true);
    // Twelve frames are 1.5 s, long enough to see both ends of the swing. A second pulse begun
    // from a raised scale would push the top above 1.1.
    const auto [least, most] = ScaleRangeOver(12);
    EXPECT_NEAR(most, 1.1f, 0.02f);
    EXPECT_NEAR(least, 1.0f, 0.02f);

    hud->UpdateRocketAimSlider(0.2f, engine::Color::blue, true);
    EXPECT_FALSE(hud->IsRocketPulse());
    EXPECT_FALSE(Shown(*hud->rocketDragHandler));
    EXPECT_FLOAT_EQ(RocketButtonScale(), 1.0f);
    // Two more frames show that the stopped pulse no longer writes the scale.
    world.Step(2);
    EXPECT_FLOAT_EQ(RocketButtonScale(), 1.0f);
}

TEST_F(Gauges, the_pulse_grows_from_the_scale_it_found) {
    hud->rocketBtn->GetTransform().SetLocalScale(engine::Vector3::one * 1.2f);

    hud->UpdateRocketAimSlider(1.0f, engine::Color::green, true);

    // The swing is a tenth of the scale found: 1.2 x 1.1 = 1.32. Stopping returns the button to
    // 1.2, not to 1.
    EXPECT_NEAR(ScaleRangeOver(8).second, 1.32f, 0.01f);
    hud->UpdateRocketAimSlider(0.0f, engine::Color::green, true);
    EXPECT_FLOAT_EQ(RocketButtonScale(), 1.2f);
}

TEST_F(Gauges, the_rocket_frame_takes_the_lock_colour) {
    hud->TargetAcquisitionEffect(engine::Color::green);

    EXPECT_EQ(hud->rocketFrame->GetColor(), engine::Color::green);
}

TEST_F(Gauges, salvo_pips_rebuild_when_full_count_loaded_ones_and_pulse_when_empty) {
    hud->UpdateRocketsAmmoData(3.0f, 3.0f);
    ASSERT_EQ(hud->counterRocket->Counters().size(), 3u);
    // A full count builds new pips but leaves the template's sprite on them; only a later, lower
    // count sets loaded and empty sprites.
    EXPECT_EQ(Pips(), "???");

    hud->UpdateRocketsAmmoData(2.0f, 3.0f);
    EXPECT_EQ(Pips(), "LLE");
    // The size comes from the 40 by 40 sprite, replacing the template's 10 by 10.
    EXPECT_EQ(hud->counterRocket->Counters()[0]->GetRectTransform().SizeDelta(), engine::Vector2(40, 40));
    EXPECT_EQ(hud->counterRocket->GetTransform().LocalScale(), engine::Vector3::one);

    hud->UpdateRocketsAmmoData(0.0f, 3.0f);
    EXPECT_EQ(Pips(), "EEE");
    // The pulse is near its top after a quarter of a second and over by three quarters.
    Seconds(0.25);
    EXPECT_GT(hud->counterRocket->GetTransform().LocalScale().x, 1.1f);
    Seconds(0.5);
    EXPECT_EQ(hud->counterRocket->GetTransform().LocalScale(), engine::Vector3::one);

    hud->UpdateRocketsAmmoData(3.0f, 3.0f);
    // After a frame the replaced pips are gone from the hierarchy, leaving three children and not
    // six.
    world.Step();
    EXPECT_EQ(hud->counterRocket->GetTransform().ChildCount(), 3u);
}

TEST_F(Gauges, pips_before_any_fill_are_left_alone) {
    // Pips are built only by a full count, so a partial one arriving first has nothing to update.
    hud->UpdateRocketsAmmoData(1.0f, 3.0f);

    EXPECT_TRUE(hud->counterRocket->Counters().empty());
}

}  // namespace
}  // namespace Game::UI

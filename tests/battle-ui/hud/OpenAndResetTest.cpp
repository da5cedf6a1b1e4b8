/*
 * Tests when the HUD opens and closes, and what opening and Reset put back. The tests raise level
 * events, advance scaled time and read the shared journal, in which weapon publications and the
 * watched open start appear in the order they happen. Where a count of publications matters, the
 * journal is cleared just before the call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::UI {
namespace {

using Testing::DroneWeaponType;
using Testing::Journal;

class OpenAndReset : public Testing::HudFixture {
protected:
    // Subscribes after the HUD has started, so the entry lands behind those the HUD makes while it
    // handles the same open start.
    void WatchOpenStarts() {
        hud->OnScreenOpenStart().Subscribe(canvasObject, [this] { journal.push_back("OpenStart"); });
    }
};

TEST_F(OpenAndReset, opens_four_scaled_seconds_after_the_battle_starts_and_closes_at_its_end) {
    StartedHud();
    WatchOpenStarts();

    levelEvents.OnGameStart().Execute();
    // 3.875 + 0.125 = 4 seconds: nothing may be published at the first mark, and the opening must
    // have started at the second.
    Seconds(3.875);
    EXPECT_TRUE(journal.empty());
    Seconds(0.125);
    ASSERT_FALSE(journal.empty());
    // Weapon publications share the journal at an open start, so just the last entry is compared.
    EXPECT_EQ(journal.back(), "OpenStart");
    Seconds(hud->openDelay + hud->openTime);
    EXPECT_TRUE(hud->IsOpen());

    levelEvents.OnGameEnd().Execute(true);
    Seconds(hud->closeTime);
    EXPECT_FALSE(hud->IsOpen());
}

TEST_F(OpenAndReset, the_next_wave_opens_it_again) {
    StartedHud();
    WatchOpenStarts();

    wavesScreen->OnContinueClick().Execute();

    // No time passes after the click: this path opens without the four-second wait of a battle
    // start.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "OpenStart");
}

TEST_F(OpenAndReset, every_open_start_returns_to_the_machine_gun_publishing_it_at_each_step) {
    StartedHud();
    // Selecting the rocket first makes the return to the machine gun a real change.
    hud->rocketBtn->Press();
    journal.clear();

    hud->Open();

    // The open start itself, the switch to the machine gun (its button, then its own publication),
    // Reset's publication, and the button pressed once more.
    EXPECT_EQ(journal, Journal(5, "Weapon:MachineGun"));
    EXPECT_EQ(hud->currentType, DroneWeaponType::MachineGun);
    EXPECT_EQ(AimsShown(), "100");
}

struct ToggleCase {
    int level;
    bool shown;
};

class AirstrikeToggleByLevel : public OpenAndReset, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(AirstrikeToggleByLevel, shows_from_the_third_mission_on_at_every_open) {
    data.record.Level = GetParam().level;
    StartedHud();

    hud->Open();

    EXPECT_EQ(Shown(*hud->artilleryStrikeStateBtn), GetParam().shown);
}

// Levels count from zero, so level 2 is the third mission: 1 is the last hidden case and 2 the
// first shown one.
INSTANTIATE_TEST_SUITE_P(Levels, AirstrikeToggleByLevel,
                         ::testing::Values(ToggleCase{0, false}, ToggleCase{1, false}, ToggleCase{2, true},
                                           ToggleCase{5, true}));

TEST_F(OpenAndReset, reset_restores_the_opening_look_without_touching_the_zoom_or_night_view_commands) {
    data.SetCharges(DroneWeaponType::SpecialRocket, 2);
    StartedHud();
    hud->zoomDefaultButton->Press();
    hud->switchCameraColor->Press();
    hud->UpdateMiniGunSlider(0.8f);
    hud->SwitchToMachineGun(true);
    hud->TargetAcquisitionEffect(engine::Color::green);
    hud->UpdateRocketAimSlider(1.0f, engine::Color::green, true);
    ASSERT_TRUE(hud->IsRocketPulse());
    // A few frames let the pulse run, so that Reset has a running animation to stop.
    world.Step(3);
    journal.clear();

    hud->Reset();

    EXPECT_NEAR(NeedleAngle(), -40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hud->machineGunWearingBg->FillAmount(), 0.0f);
    EXPECT_FALSE(hud->IsZoomed());
    EXPECT_FALSE(hud->zoomStates[1]->ActiveSelf());
    EXPECT_TRUE(hud->zoomStates[0]->ActiveSelf());
    EXPECT_TRUE(hud->rocketBtn->Interactable());
    // Four entries, one fewer than at an open start, which publishes once itself before Reset. The
    // exact match also shows that Reset sends no Zoom or NightView command, although it puts both
    // looks back.
    EXPECT_EQ(journal, Journal(4, "Weapon:MachineGun"));
    EXPECT_EQ(hud->specialRocketNumberLbl->GetText(), "x2");
    EXPECT_EQ(hud->rocketFrame->GetColor(), engine::Color::white);
    EXPECT_EQ(SpriteOf(*hud->switchCameraColor), "night_view_off");
    // The pulse is stopped and the button set to its resting size; the flag deliberately stays.
    world.Step(4);
    EXPECT_EQ(hud->rocketBtn->GetTransform().LocalScale(), engine::Vector3::one * 1.2f);
    EXPECT_TRUE(hud->IsRocketPulse());
}

}  // namespace
}  // namespace Game::UI

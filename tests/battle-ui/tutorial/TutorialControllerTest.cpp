/*
 * Plays the tutorial stage by stage against a real HUD and gun, raising the same events a battle
 * would and stepping time between them. Each test picks the stage the player's record starts from,
 * then follows the analytics steps, visible buttons, pointing hands, time scale and saved stage.
 * Steps are journaled in order, so a start or end sent too early, twice or not at all changes the
 * list. The waits are tied to the tutorial's own delays, and changing a delay there means changing
 * the seconds here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle-ui/tutorial/TutorialController.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/PathFollower.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "services/analytics/IAnalyticsController.h"
#include "tests/drone/weapons/GunFixture.h"

namespace Game::UI {
namespace {

using Scripts::Drone::DroneWeaponType;

// The steps as "start:name" and "end:name", in the order they were sent.
class StepJournal final : public IAnalyticsController {
public:
    void TutorialStartEvent(const std::string& placement) override { steps.push_back("start:" + placement); }
    void TutorialEndEvent(const std::string& placement) override { steps.push_back("end:" + placement); }
    engine::AnalyticsParams GetGameClosedData() const override { return {}; }
    void SendGameClosed(const engine::AnalyticsParams&) override {}

    std::vector<std::string> steps;
};

// The tutorial beside a started HUD with an armed machine gun; the HUD's buttons are the ones it drives.
class TutorialFixture : public Scripts::Drone::Testing::GunFixture {
protected:
    // The stage and charges are written to the record before the controller becomes active,
    // because they decide what it sets up. Its buttons, hand and dependencies are filled in while
    // the object is inactive, and the closing step gives it a frame to start in.
    TutorialController& StartedTutorial(int stage, int specialCharges = 0) {
        data.record.tutorialStage = stage;
        data.SetCharges(DroneWeaponType::SpecialRocket, specialCharges);
        ArmedGun();
        engine::GameObject& object = canvasObject.CreateChild("Tutorial");
        object.SetActive(false);
        tutorial = &object.AddComponent<TutorialController>();
        // Take care with the names: the tutorial's minigunBtn is the HUD's machineGunBtn, while
        // its machineGunBtn is the HUD's drag handler.
        tutorial->minigunBtn = *hud->machineGunBtn->GetComponent<engine::RectTransform>();
        tutorial->machineGunBtn = *hud->machineGunDragHandler->GetComponent<engine::RectTransform>();
        tutorial->rocketBtn = *hud->rocketBtn->GetComponent<engine::RectTransform>();
        tutorial->specialRocketBtn = *hud->controlledRocketBtn->GetComponent<engine::RectTransform>();
        tutorial->nightVisionBtn = *hud->switchCameraColor->GetComponent<engine::RectTransform>();
        tutorial->zoomBtn = *hud->zoomDefaultButton->GetComponent<engine::RectTransform>();
        tutorial->hand.path = "templates/battle-ui/tutorial_hand.json";
        tutorial->hand.asset = handTemplate;
        // Known resting places, which the entrance tests compare against: the gun button must come
        // back to y -800 and the rocket button to x 300.
        tutorial->rocketBtn->SetAnchoredPosition({300, -800});
        tutorial->minigunBtn->SetAnchoredPosition({-300, -800});
        tutorial->Construct(data, *hud, *wavesScreen, levelEvents, analytics, world.GetTime());
        tutorial->MarkInjected();
        object.SetActive(true);
        world.Step();
        return *tutorial;
    }

    // The battle starts: the HUD opens (its open start now, its open end after its fade).
    void OpenHud() {
        Fire([this] { hud->Open(); });
    }
    // An event raised as the game raises it: inside the world, so its handlers may start delays and tweens.
    void Fire(const std::function<void()>& raise) {
        // The guard must be a named local: a temporary would be gone before the handlers run.
        const auto current = world.MakeCurrent();
        raise();
    }

    bool Shown(const engine::Ref<engine::RectTransform>& button) const {
        // Looks at the whole parent chain, so a button under a hidden parent counts as hidden too.
        return button->GetGameObject().ActiveInHierarchy();
    }

    StepJournal analytics;
    std::shared_ptr<const engine::ObjectTemplate> handTemplate =
        std::make_shared<const engine::ObjectTemplate>("Hand", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({80, 80});
            root.AddComponent<engine::Image>();
        });
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialFixture, a_new_player_sees_the_gun_button_slide_in_then_a_hand_until_the_first_shot) {
    TutorialController& t = StartedTutorial(0);
    EXPECT_FALSE(Shown(t.rocketBtn));
    EXPECT_FALSE(Shown(t.specialRocketBtn));
    EXPECT_FALSE(Shown(t.nightVisionBtn));

    OpenHud();
    EXPECT_TRUE(analytics.steps.empty()) << "the stage begins 0.1 s after the open start";
    // Just past the 0.1 s delay, so the step has started while the slide has barely moved the
    // button.
    Seconds(0.125);
    ASSERT_EQ(analytics.steps, std::vector<std::string>{"start:Tutorial_Level_1_Game_Step_MuchinegunShoot"});
    EXPECT_LT(t.minigunBtn->AnchoredPosition().y, -800.0f - 1000.0f) << "it starts 2 screens below";

    // 1.625 s have now passed since the open start, just after the slide's end at 1.6 s and well
    // before the hand appears.
    Seconds(1.5);  // the slide has ended (1.6 s after the open start)
    EXPECT_NEAR(t.minigunBtn->AnchoredPosition().y, -800.0f, 1e-3f);
    // The new stage is saved here, before the hand has come up and before the player has fired at
    // all.
    ASSERT_FALSE(data.saved.empty());
    EXPECT_EQ(data.saved.back().tutorialStage, 1) << "saved at the slide's end";
    EXPECT_EQ(t.HandCount(), 0u);

    // Brings the total to 3.125 s, just past the end of the pulse at 3.1 s.
    Seconds(1.5);  // pulse up and back: 3.1 s after the open start
    EXPECT_EQ(analytics.steps.back(), "end:Tutorial_Level_1_Game_Step_MuchinegunShoot");
    EXPECT_EQ(t.HandCount(), 1u);
    EXPECT_FALSE(Shown(t.rocketBtn)) << "the rocket stage keeps its button hidden until its turn";

    // The shot is what dismisses the hand, and the next frame must no longer have it.
    Fire([&] { gun->OnShoot().Execute(); });
    Frames(1);
    EXPECT_EQ(t.HandCount(), 0u);
}

TEST_F(TutorialFixture, the_rocket_stage_waits_for_a_continue_then_a_hit_and_freezes_the_path) {
    // The path and its follower are in the scene before the tutorial starts. The speed of 7 makes
    // the later zero a real change rather than a default.
    engine::GameObject& pathObject = world.GetSceneManager().StartScene().CreateRoot("DronePath");
    pathObject.AddComponent<engine::DollyPath>();
    engine::GameObject& droneObject = world.GetSceneManager().StartScene().CreateRoot("Drone");
    auto& follower = droneObject.AddComponent<engine::PathFollower>();
    follower.SetFollowSpeed(7.0f);
    TutorialController& t = StartedTutorial(1);

    // The stage needs a continue first and a hit second, so this early hit must be ignored and not
    // remembered.
    Fire([&] { gun->OnHit().Execute({0, 0, 0}); });
    Frames(1);
    EXPECT_TRUE(analytics.steps.empty()) << "a hit before the first continue starts nothing";

    // The continue reopens the HUD, whose open start hides the stage's buttons once more.
    Fire([&] { wavesScreen->OnContinueClick().Execute(); });
    Seconds(0.25);
    EXPECT_FALSE(Shown(t.rocketBtn));
    // The same hit now counts: it starts the step, stops the follower and brings back the rocket
    // button.
    Fire([&] { gun->OnHit().Execute({0, 0, 0}); });
    Frames(1);
    EXPECT_EQ(analytics.steps, std::vector<std::string>{"start:Tutorial_Level_1_Game_Step_RocketSwitch"});
    EXPECT_TRUE(t.IsFrozen());
    EXPECT_EQ(follower.FollowSpeed(), 0.0f);
    EXPECT_TRUE(Shown(t.rocketBtn));

    // The entrance runs on unscaled time: a paused game still shows it and then the hand.
    world.GetTime().SetTimeScale(0.0f);
    // With the time scale at 0, an entrance on scaled time would never move, so the button's
    // arrival and the hand prove it uses real time.
    Seconds(2.25);
    EXPECT_EQ(t.HandCount(), 1u);
    EXPECT_NEAR(t.rocketBtn->AnchoredPosition().x, 300.0f, 1e-3f);
    world.GetTime().SetTimeScale(1.0f);

    // One switch closes the RocketSwitch step and opens RocketShoot, in that order.
    Fire([&] { hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::Rocket); });
    Frames(1);
    EXPECT_EQ(t.HandCount(), 0u) << "any weapon switch dismisses the entrance's hand";
    EXPECT_EQ(analytics.steps, (std::vector<std::string>{"start:Tutorial_Level_1_Game_Step_RocketSwitch",
                                                         "end:Tutorial_Level_1_Game_Step_RocketSwitch",
                                                         "start:Tutorial_Level_1_Game_Step_RocketShoot"}));
    // No rocket launcher in this fixture: reported, and the stage still ends with the level.

    Fire([&] { levelEvents.OnGameEnd().Execute(false); });
    Frames(1);
    // The open step is closed by the end of the level, and the stage goes from 1 to 2 although the
    // battle was lost.
    EXPECT_EQ(analytics.steps.back(), "end:Tutorial_Level_1_Game_Step_RocketShoot");
    EXPECT_EQ(data.record.tutorialStage, 2) << "a lost battle ends the stage too";
}

// How many special rockets the player has before the stage starts, and how many right after.
struct ChargeCase {
    int owned;
    int expected;
};

// The fixture is not itself parameterized, so the parameter comes in through gtest's separate
// interface.
class KamikazeCharges : public TutorialFixture, public ::testing::WithParamInterface<ChargeCase> {};

// The gift is a floor and not an addition: 0 becomes 1, 1 stays 1 and 4 stays 4.
TEST_P(KamikazeCharges, the_kamikaze_stage_gives_at_least_one_charge_and_keeps_earned_ones) {
    StartedTutorial(2, GetParam().owned);
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Owned, KamikazeCharges,
                         ::testing::Values(ChargeCase{0, 1}, ChargeCase{1, 1}, ChargeCase{4, 4}));

TEST_F(TutorialFixture, the_kamikaze_stage_slows_the_game_until_the_special_rocket_is_chosen) {
    TutorialController& t = StartedTutorial(2);
    EXPECT_FALSE(Shown(t.nightVisionBtn));
    OpenHud();
    Seconds(0.25);
    // The special rocket stays hidden until the continue, even though the HUD is already opening.
    EXPECT_FALSE(Shown(t.specialRocketBtn));
    Seconds(0.5 + 2.0);  // open end, then 2 s
    EXPECT_EQ(analytics.steps, std::vector<std::string>{"start:Tutorial_Level_2_Game_Step_ZoomSwitch"});
    EXPECT_EQ(t.HandCount(), 1u);
    // Pressing the zoom button dismisses its hand, so the count is back to 0 before the next step
    // brings its own.
    Fire([&] { hud->zoomDefaultButton->Press(); });
    Frames(1);
    EXPECT_EQ(t.HandCount(), 0u);

    // The continue starts the slow motion, and time stays slowed until a weapon is chosen.
    Fire([&] { wavesScreen->OnContinueClick().Execute(); });
    Frames(1);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), TutorialController::KamikazeTimeScale);
    EXPECT_TRUE(Shown(t.specialRocketBtn));
    EXPECT_EQ(analytics.steps.back(), "start:Tutorial_Level_2_Game_Step_KamikadzeSwitch");

    // Choosing the special rocket must both restore full speed and end the step.
    Fire([&] { hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::SpecialRocket); });
    Frames(1);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(analytics.steps.back(), "end:Tutorial_Level_2_Game_Step_KamikadzeSwitch");

    Fire([&] { levelEvents.OnGameEnd().Execute(true); });
    Frames(1);
    EXPECT_EQ(data.record.tutorialStage, 3);
}

TEST_F(TutorialFixture, a_level_that_ends_during_the_slow_motion_restores_time_and_dismisses_hands) {
    TutorialController& t = StartedTutorial(2);
    OpenHud();
    // Long enough for the zoom hand to appear. It is left unpressed on purpose, so that two hands
    // are up when the level ends.
    Seconds(3.0);
    Fire([&] { wavesScreen->OnContinueClick().Execute(); });
    Seconds(2.5);  // unscaled: the entrance is over and its hand shows beside the zoom hand
    ASSERT_EQ(t.HandCount(), 2u);

    // Neither hand was followed and no weapon was chosen, so the level's end alone has to restore
    // the time scale and clear both hands. Otherwise the slowed time would outlive the stage.
    Fire([&] { levelEvents.OnGameEnd().Execute(false); });
    Frames(1);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(t.HandCount(), 0u);
}

TEST_F(TutorialFixture, the_night_view_stage_ramps_time_then_points_and_finishes_the_tutorial) {
    TutorialController& t = StartedTutorial(3);
    OpenHud();
    // This stage begins within a frame of the open start, without the short delay of the first
    // one.
    Frames(1);
    EXPECT_EQ(analytics.steps, std::vector<std::string>{"start:Game_Step_NightvisionSwitch"});
    EXPECT_TRUE(Shown(t.nightVisionBtn));

    // Together with the frame above this stops short of the 2 s entrance, so time must still run
    // at full speed.
    Seconds(1.75);  // growth and settling take 2 s from the stage's begin
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
    // The ramp dips and is back at 1 by the end of the loop, so a single check afterwards would
    // miss it. Keeping the smallest value seen shows that the dip took place.
    float lowest = 1.0f;
    for (int frame = 0; frame < 10; ++frame) {  // the ramp: up to 1 within a second of real time
        Frames(1);
        lowest = std::min(lowest, world.GetTime().TimeScale());
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(t.HandCount(), 1u);
    // The hand points at the night vision button, and pressing that button dismisses it.
    Fire([&] { hud->switchCameraColor->Press(); });
    Frames(1);
    EXPECT_EQ(t.HandCount(), 0u);

    Fire([&] { levelEvents.OnGameEnd().Execute(true); });
    Frames(1);
    // The last stage marks the whole tutorial as done, and its step ends with the level.
    EXPECT_TRUE(data.record.isTutorialDone);
    EXPECT_EQ(analytics.steps.back(), "end:Game_Step_NightvisionSwitch");
}

TEST_F(TutorialFixture, a_finished_tutorial_sets_up_nothing) {
    // Set before the controller starts, since this flag is what makes it leave everything alone.
    data.record.isTutorialDone = true;
    TutorialController& t = StartedTutorial(4);
    OpenHud();
    // Longer than the waits that bring up a step or a hand in the other stages, so a late start
    // would be caught.
    Seconds(4.0);
    EXPECT_TRUE(analytics.steps.empty());
    EXPECT_EQ(t.HandCount(), 0u);
    EXPECT_TRUE(Shown(t.rocketBtn));
}

}  // namespace
}  // namespace Game::UI

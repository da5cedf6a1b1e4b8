/*
 * Checks the rocket launcher from lock to explosion, mostly by waiting for a state or timer value
 * and then comparing HUD, marker, sounds and ammunition. A usual test arms the launcher, lets the
 * lock timer climb to the aiming time of 1 s, fires, and looks at what changed; moving the enemy
 * to x = 60 is the way to break the view. Tables cover time scales, ammunition counts and the ways
 * a lock cannot begin. The last test leaves the launcher out and uses only the fixture's detector
 * to drive a camera's field of view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle-ui/hud/Counter.h"
#include "drone/camera/EnemyFOVController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/events/LevelTypes.h"
#include "tests/drone/weapons/RocketLauncherFixture.h"

namespace Game::Scripts::Drone::LauncherTesting {
namespace {

// The HUD fixture's frame.
constexpr double frameSeconds = 0.125;

bool NearlyEqual(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
    return engine::Vector3::Distance(a, b) < tolerance;
}

int Count(const std::vector<std::string>& journal, const std::string& entry) {
    // Counts entries equal to the whole string, not entries that contain it.
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

struct LockCase {
    const char* name;
    float timeScale;
};

class LockTimes : public LauncherFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTimes, a_one_second_lock_takes_one_second_of_real_time_whatever_the_time_scale) {
    RocketController& rockets = ArmedLauncher();
    // Out of view until the launcher aims, so the lock starts from nothing.
    enemy->GetTransform().SetPosition({60, 1, 20});
    // Arming lets frames pass with the enemy in view, so some lock may have built up. Waiting for
    // zero gives each time scale the same starting point.
    ASSERT_GT(FramesUntil([&] { return rockets.CurrentStateName() == "Aiming" && rockets.Timer() <= 0.0f; }),
              0);
    // Changed only now, so the preparation above runs at normal speed in both cases.
    world.GetTime().SetTimeScale(GetParam().timeScale);
    int completed = 0;
    rockets.OnTargetAcquisitionEnd().Subscribe(canvasObject, [&] { ++completed; });

    enemy->GetTransform().SetPosition({0, 1, 20});
    FramesUntil([&] { return detector->IsTargetInFocus(); });
    // Counted from the frame after focus is first seen. The lock may already have begun in that
    // frame, which is why the lower bound below allows one frame less than a second.
    const int frames = FramesUntil([&] { return completed > 0; });
    ASSERT_GT(frames, 0);
    const double realSeconds = frames * frameSeconds;
    // Checked on physics steps: up to one step late, and frames round up.
    const double step = engine::Time::fixedDeltaTime / GetParam().timeScale;
    EXPECT_GE(realSeconds, 1.0 - frameSeconds);
    EXPECT_LE(realSeconds, 1.0 + step + frameSeconds);
    // Exactly 1, not slightly above: the timer stops at the aiming time even when the last step
    // would overshoot it.
    EXPECT_FLOAT_EQ(rockets.Timer(), 1.0f);
    EXPECT_FLOAT_EQ(hud->rocketCooldownSlider->FillAmount(), 1.0f);
    EXPECT_TRUE(hud->rocketDragHandler->GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Scales, LockTimes,
                         ::testing::Values(LockCase{"normal_time", 1.0f}, LockCase{"tenth_speed", 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SalvoCase {
    const char* name;
    float ammoValue;
    float ammoPerShoot;
    int attempts;
    int launched;
    int left;
    // True when no rocket at all is left. One left over that cannot make a salvo does not count,
    // and the weapon stays selected.
    bool emptied;
};

class Salvos : public LauncherFixture, public ::testing::WithParamInterface<SalvoCase> {};

TEST_P(Salvos, salvos_spend_the_wave_rockets_and_five_seconds_after_the_wave_ends_it_is_full_again) {
    const SalvoCase& c = GetParam();
    LauncherParameters parameters;
    parameters.ammoValue = c.ammoValue;
    parameters.ammoPerShoot = c.ammoPerShoot;
    // Enough to survive every salvo of 10 damage a rocket, so there is always something to lock
    // on.
    enemy->hp = 1e6f;
    RocketController& rockets = ArmedLauncher(parameters);
    // Whole salvos only: 5 rockets in pairs give 2 counters, and the odd rocket gets none.
    const int fullSalvos = static_cast<int>(c.ammoValue) / static_cast<int>(c.ammoPerShoot);
    EXPECT_EQ(hud->counterRocket->Counters().size(), static_cast<std::size_t>(fullSalvos));
    EXPECT_EQ(wavesScreen->CanBuyNewRockets(), false);

    for (int attempt = 0; attempt < c.attempts; ++attempt) {
        ASSERT_GT(
            FramesUntil([&] { return rockets.CurrentStateName() == "Aiming" && rockets.Timer() >= 1.0f; }), 0)
            << "no lock before attempt " << attempt;
        // In the row with five rockets the third call finds one left and launches nothing; it
        // returns because the launcher goes to Recharge.
        FireSalvo();
    }
    Frames(1);
    EXPECT_EQ(launched, c.launched);
    EXPECT_EQ(rockets.CurrentAmmo(), c.left);
    EXPECT_EQ(hud->rocketBtn->Interactable(), !c.emptied);
    // Running empty switches the player to the machine gun and disables the rocket button, while
    // the launcher waits for the refill.
    EXPECT_EQ(Count(journal, "Weapon:MachineGun") > 0, c.emptied);
    EXPECT_EQ(rockets.IsWaiting(), c.emptied);
    if (!c.emptied) {
        // The short salvo launched nothing and the launcher went on recharging and locking.
        EXPECT_GT(
            FramesUntil([&] { return rockets.CurrentStateName() == "Aiming" && rockets.Timer() >= 1.0f; }),
            0);
    }

    levelEvents.OnWaveEnd().Execute(Infrastructure::WaveData{});
    // Stops a quarter of a second short of the five and then passes them by as much, so the refill
    // is caught between 4.75 and 5.25 s.
    Seconds(4.75);
    EXPECT_EQ(rockets.CurrentAmmo(), c.left);
    Seconds(0.5);
    // The count returns to the full load and is not added to: with one rocket left it becomes 5,
    // not 6.
    EXPECT_EQ(rockets.CurrentAmmo(), static_cast<int>(c.ammoValue));
    EXPECT_TRUE(hud->rocketBtn->Interactable());
    EXPECT_EQ(hud->counterRocket->Counters().size(), static_cast<std::size_t>(fullSalvos));
}

INSTANTIATE_TEST_SUITE_P(Table, Salvos,
                         ::testing::Values(SalvoCase{"six_in_pairs_empty_after_three", 6, 2, 3, 6, 0, true},
                                           SalvoCase{"five_in_pairs_leave_one_no_salvo_can_use", 5, 2, 3, 4,
                                                     1, false},
                                           SalvoCase{"one_quad_then_nothing", 4, 4, 1, 4, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherFixture,
       a_salvo_leaves_the_fire_points_homes_on_the_target_with_offsets_after_the_first_and_hits) {
    LauncherParameters parameters;
    parameters.ammoValue = 8;
    parameters.ammoPerShoot = 4;
    parameters.damage = 10;
    RocketController& rockets = ArmedLauncher(parameters);
    ASSERT_GT(FramesUntil([&] { return rockets.Timer() >= 1.0f; }), 0);
    ASSERT_NE(panel->CurrentPoint(), nullptr);
    // Holds the marker itself, because the panel lets go of it at launch and could no longer be
    // asked about it.
    const engine::Ref<UI::FollowAcquisitionPoint> marker(panel->CurrentPoint());
    // Cleared so that the "Stop" expected below can only come from the salvo.
    lockSounds.journal.clear();

    FireSalvo();
    ASSERT_EQ(launched, 4);
    const std::vector<Rocket*> flying = Rockets();
    ASSERT_EQ(flying.size(), 4u);
    for (std::size_t i = 0; i < flying.size(); ++i) {
        SCOPED_TRACE(i);
        // Made in a physics step, they start next frame: still at their fire points.
        EXPECT_TRUE(NearlyEqual(flying[i]->GetTransform().Position(),
                                rockets.FirePoints()[i]->GetTransform().Position()));
        EXPECT_EQ(flying[i]->Target(), enemy);
        // The offsets lie in the horizontal plane, within SalvoSpread of the target; only the
        // first rocket aims at the target itself.
        EXPECT_FLOAT_EQ(flying[i]->Offset().y, 0.0f);
        EXPECT_LE(flying[i]->Offset().Magnitude(), RocketController::SalvoSpread);
        EXPECT_FLOAT_EQ(flying[i]->Damage(), 10.0f);
    }
    EXPECT_EQ(flying[0]->Offset(), engine::Vector3::zero);
    EXPECT_NE(flying[1]->Offset(), engine::Vector3::zero);
    // The marker went to the first rocket; the panel has none in progress.
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    EXPECT_TRUE(marker);
    EXPECT_EQ(rockets.CurrentAmmo(), 4);
    EXPECT_EQ(Count(sounds.played, "rocketLaunch"), 4);
    // One pulse per rocket at launch. The total of 8 further down adds one for each explosion.
    EXPECT_EQ(vibrations.soft, 4);
    EXPECT_EQ(lockSounds.journal.back(), "Stop");

    // Forty frames are 5 s, enough for 200 m at the default speed of 40.
    FramesUntil([&] { return Rockets().empty(); }, 40);
    EXPECT_TRUE(Rockets().empty());
    EXPECT_EQ(explosions.size(), 4u);
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(reported[0].NumberOfTargets, 1);
    EXPECT_TRUE(NearlyEqual(explosions[0], reported[0].point));
    EXPECT_EQ(Count(sounds.played, "rocketBoom"), 4);
    EXPECT_EQ(vibrations.soft, 8);
    // Rockets with an offset may explode without reaching the enemy, so the number of hits is left
    // open and the health is checked against however many there were.
    EXPECT_FLOAT_EQ(enemy->hp, 100.0f - 10.0f * static_cast<float>(enemy->hits.size()));
    EXPECT_GE(enemy->hits.size(), 1u);
    EXPECT_TRUE(enemy->hits[0].isRocket);
    // The marker lives as long as the rocket that took it over and is gone after the explosions.
    EXPECT_FALSE(marker);
}

TEST_F(LauncherFixture, after_a_salvo_the_fire_area_hides_so_the_next_one_needs_a_full_lock_and_a_new_press) {
    RocketController& rockets = ArmedLauncher();
    ASSERT_GT(FramesUntil([&] { return rockets.Timer() >= 1.0f; }), 0);
    // Pressed by hand and never released here, unlike FireSalvo: the test needs to see that hiding
    // the area ends the press.
    Hold(true);
    ASSERT_GT(FramesUntil([&] { return launched > 0; }), 0);
    Frames(1);
    EXPECT_FALSE(hud->rocketDragHandler->GetGameObject().ActiveSelf());
    EXPECT_LT(hud->rocketCooldownSlider->FillAmount(), 1.0f);
    EXPECT_FALSE(hud->rocketDragHandler->isDown);

    // Recharged and locked again: the area shows, but nothing leaves until it is pressed anew.
    ASSERT_GT(FramesUntil([&] { return rockets.CurrentStateName() == "Aiming" && rockets.Timer() >= 1.0f; }),
              0);
    // Half a second at full lock with no press. The count stays at the first salvo's 2, so a full
    // lock alone does not fire.
    Frames(4);
    EXPECT_TRUE(hud->rocketDragHandler->GetGameObject().ActiveSelf());
    EXPECT_EQ(launched, 2);
    Hold(true);
    Frames(1);
    EXPECT_EQ(launched, 4);
}

TEST_F(LauncherFixture, looking_away_lowers_the_lock_without_resetting_it_and_the_marker_goes_only_at_zero) {
    RocketController& rockets = ArmedLauncher();
    // Stops half way on purpose, so that there is lock to lose and the timer cannot be at its
    // upper limit.
    FramesUntil([&] { return rockets.Timer() >= 0.5f; });
    ASSERT_NE(panel->CurrentPoint(), nullptr);
    EXPECT_EQ(Count(lockSounds.journal, "Detection"), 1);
    const float before = rockets.Timer();

    enemy->GetTransform().SetPosition({60, 1, 20});
    // The view is read once a frame, after that frame's physics steps.
    Frames(3);
    EXPECT_LT(rockets.Timer(), before);
    EXPECT_GT(rockets.Timer(), 0.0f);
    EXPECT_NE(panel->CurrentPoint(), nullptr);

    FramesUntil([&] { return rockets.Timer() <= 0.0f; });
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    EXPECT_EQ(hud->rocketFrame->GetColor(), playerConfig.rocketNeutralColor);
    EXPECT_EQ(lockSounds.journal.back(), "Stop");
    EXPECT_FALSE(hud->rocketDragHandler->GetGameObject().ActiveSelf());
}

struct NoLockCase {
    const char* name;
    // Also the expected focus: the detector goes by the collider in view and not by the registry,
    // so it reports the unregistered enemy as well.
    bool enemyInView;
    bool registered;
};

class NoLock : public LauncherFixture, public ::testing::WithParamInterface<NoLockCase> {};

TEST_P(NoLock, without_an_enemy_to_lock_on_the_timer_stays_at_zero_and_no_marker_shows) {
    if (!GetParam().enemyInView) enemy->GetTransform().SetPosition({60, 1, 20});
    // Empties the registry only. The enemy's collider stays under the view, which separates being
    // seen from being a valid target.
    if (!GetParam().registered) units.targets.clear();
    RocketController& rockets = ArmedLauncher();
    int completed = 0;
    rockets.OnTargetAcquisitionEnd().Subscribe(canvasObject, [&] { ++completed; });
    Hold(true);
    // Twice the aiming time, with the area held throughout, so a lock or a launch would have had
    // time to happen.
    Seconds(2.0);
    EXPECT_EQ(detector->IsTargetInFocus(), GetParam().enemyInView);
    EXPECT_FLOAT_EQ(rockets.Timer(), 0.0f);
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    // No current marker and no free one either, so none was shown and put back in the meantime.
    EXPECT_TRUE(panel->FreePoints().empty());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(launched, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoLock,
                         ::testing::Values(NoLockCase{"nothing_under_the_view", false, true},
                                           NoLockCase{"an_enemy_collider_but_no_live_enemy", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherFixture, a_salvo_that_fails_is_logged_and_the_launcher_recharges_as_usual) {
    // Replaced before arming with a template that adds no component, so making a rocket fails at
    // the moment of the salvo.
    playerConfig.rocketPrefab.asset =
        std::make_shared<const engine::ObjectTemplate>("NoRocket", [](engine::GameObject&) {});
    RocketController& rockets = ArmedLauncher();
    ASSERT_GT(FramesUntil([&] { return rockets.Timer() >= 1.0f; }), 0);
    // Opened after the lock, so the captured lines come from the salvo and not from arming.
    engine::LogCapture log;
    FireSalvo();
    EXPECT_EQ(rockets.CurrentStateName(), "Recharge");
    EXPECT_EQ(launched, 0);
    // All six are still there: a salvo that fails costs no ammunition, though it does cost the
    // recharge.
    EXPECT_EQ(rockets.CurrentAmmo(), 6);
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("the salvo failed") != std::string::npos &&
               line.find("has no Rocket") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

TEST_F(LauncherFixture,
       another_weapon_drops_the_marker_and_the_lock_decays_on_scaled_time_until_it_comes_back) {
    RocketController& rockets = ArmedLauncher();
    FramesUntil([&] { return rockets.Timer() >= 1.0f; });
    ASSERT_NE(panel->CurrentPoint(), nullptr);
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::MachineGun);
    Frames(1);
    EXPECT_EQ(rockets.CurrentStateName(), "Waiting");
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    Seconds(0.5);
    // Between 0.5 and 0.625 s have passed since the switch, depending on whether its own frame
    // counts. From a full lock that leaves 0.375 to 0.5, and the tolerance covers both.
    EXPECT_NEAR(rockets.Timer(), 0.5f, 0.15f);
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::Rocket);
    Frames(1);
    EXPECT_EQ(rockets.CurrentStateName(), "Aiming");
    // Aiming resumes from what was left instead of from zero, and a new marker replaces the
    // dropped one.
    EXPECT_GT(rockets.Timer(), 0.4f);
    EXPECT_NE(panel->CurrentPoint(), nullptr);
}

TEST_F(LauncherFixture, the_field_of_view_eases_along_the_curve_while_an_enemy_is_in_focus) {
    engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("AimCamera");
    auto& virtualCamera = object.AddComponent<engine::VirtualCamera>();
    virtualCamera.SetFieldOfView(60.0f);
    auto& easing = object.AddComponent<EnemyFOVController>();
    easing._camera = virtualCamera;
    easing._detector = *detector;
    easing._curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The change of field of view at the end of the curve, in degrees: 60 becomes 40. The easing
    // takes 0.5 s, so after 0.25 s the linear curve is half way, at 50.
    easing._curveDX = -20.0f;
    easing.dt = 0.5f;
    Seconds(0.25);
    // The tolerance is far below one frame's share, 0.125 / 0.5 of 20 degrees, which is 5, so
    // being a frame early or late would fail.
    EXPECT_NEAR(virtualCamera.FieldOfView(), 50.0f, 0.6f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(virtualCamera.FieldOfView(), 40.0f);
    // The zoom sets its own field of view: the easing applies on top of it, not over it.
    virtualCamera.SetFieldOfView(30.0f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(virtualCamera.FieldOfView(), 10.0f);
    enemy->GetTransform().SetPosition({60, 1, 20});
    Seconds(1.0);
    // Without an enemy the easing runs back to nothing and leaves the value set by the zoom, 30,
    // and not the 60 from the start.
    EXPECT_FLOAT_EQ(virtualCamera.FieldOfView(), 30.0f);
}

}  // namespace
}  // namespace Game::Scripts::Drone::LauncherTesting

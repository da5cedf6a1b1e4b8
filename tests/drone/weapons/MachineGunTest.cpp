/*
 * Drives the machine gun in frames of an eighth of a second and compares its state, heat, volleys,
 * HUD, sounds and bullets with values worked out by hand. A test sets saved data or gun parameters
 * first, calls ArmedGun, presses with Hold and lets time pass with Frames; a press has no effect
 * until a frame runs. The first frame after a press only changes the state, so a test that wants
 * exactly one volley runs two frames. Heat and volley timing are tables whose rows each get a
 * fresh fixture, while the remaining tests follow one scenario from arming to result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "tests/drone/weapons/GunFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

// One letter per frame: Shooting, Weaving, wAiting.
char Letter(const std::string& state) {
    if (state == MachineGunController::ShootingStateName) return 'S';
    if (state == MachineGunController::WeavingStateName) return 'W';
    if (state == MachineGunController::WaitingStateName) return 'A';
    // A state outside the three gives a letter that no table row contains, so it fails the string
    // comparison instead of passing unnoticed.
    return '?';
}

// Eighth-of-a-second frames; overheat after 1 s of fire, 0.5 s of cool-down after it.
struct HeatCase {
    // Becomes the suffix of the test's name, so gtest needs it unique within the table and made of
    // letters, digits and underscores.
    const char* name;
    // 'H' holds the fire area for that frame, '.' leaves it.
    std::string held;
    std::string states;
    // Timer after the last frame, in seconds. It counts up while shooting, is set to the cool-down
    // length at the overheat and then counts down, so ten held frames end at 0.5 and not at 1.0.
    float heat;
    // Not implied by 'W': a gun released early is also weaving, but it is not blocked and can fire
    // again at once.
    bool blocked;
};

class HeatCycle : public GunFixture, public ::testing::WithParamInterface<HeatCase> {};

// A frame that changes state neither heats nor cools. For "HHHHH..H" the press frame leaves 0,
// four shooting frames make 0.5, the release frame keeps 0.5, the next cools to 0.375 and the new
// press keeps that value.
TEST_P(HeatCycle, follows_the_fire_area_heats_up_overheats_and_cools_down) {
    const HeatCase& c = GetParam();
    MachineGunController& machineGun = ArmedGun();
    std::string states;
    for (const char frame : c.held) {
        Hold(frame == 'H');
        Frames(1);
        states += Letter(machineGun.CurrentStateName());
    }
    EXPECT_EQ(states, c.states);
    EXPECT_FLOAT_EQ(machineGun.StateTimer(), c.heat);
    EXPECT_EQ(machineGun.IsBlocked(), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeatCycle,
    ::testing::Values(
        // The press is taken on the first step; 8 shooting frames make 1 s of heat, the 9th frame's
        // test finds it at the overheat (>=) and blocks; 4 cooling frames reach 0 (<=) and free it.
        HeatCase{"held_through_an_overheat", "HHHHHHHHHHHHHHH", "SSSSSSSSSWWWWWS", 0.0f, false},
        HeatCase{"blocked_at_the_overheat", "HHHHHHHHHH", "SSSSSSSSSW", 0.5f, true},
        // Released after 0.5 s of fire, it cools for as long; pressing again fires at once from the
        // heat left.
        HeatCase{"released_early_and_pressed_again", "HHHHH..H", "SSSSSWWS", 0.375f, false},
        HeatCase{"released_cools_to_zero_and_stays", "HHH......", "SSSWWWWWW", 0.0f, false},
        HeatCase{"never_pressed", "....", "WWWW", 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunFixture, an_overheat_fills_the_gauge_shows_the_notice_and_plays_its_sound) {
    ArmedGun();
    Hold(true);
    Frames(5);
    // 4 shooting frames: half the overheat time, needle at 0 degrees.
    EXPECT_FLOAT_EQ(hud->machineGunCooldownSlider->FillAmount(), 0.5f);
    EXPECT_NEAR(NeedleAngle(), 0.0f, 1e-4f);
    EXPECT_FALSE(hud->overheatLbl->GetGameObject().ActiveSelf());
    // One press is held throughout: these five frames add the last 0.5 s of heat in four and reach
    // the overheat in the fifth, ten frames after the press.
    Frames(5);
    EXPECT_FLOAT_EQ(hud->machineGunCooldownSlider->FillAmount(), 1.0f);
    EXPECT_TRUE(hud->overheatLbl->GetGameObject().ActiveSelf());
    // The whole journal is compared, so order counts and extras fail: "fire" stands once for the
    // burst, however many volleys it had, and the overheat sound follows the end of fire.
    EXPECT_EQ(gunSounds.journal,
              (std::vector<std::string>{"fire", "stop:MachineGun", "fireEnd", "overheat"}));
    // Cooling shows the cool-down over the recharge time: 0.375 of 0.5 s left.
    Frames(1);
    EXPECT_FLOAT_EQ(hud->machineGunCooldownSlider->FillAmount(), 0.75f);
}

// Volleys per frame while held, from the press on ('1' a volley, '0' none).
struct VolleyCase {
    const char* name;
    // Seconds between volleys, not volleys per second. With 0.3 the volleys fall due 0, 0.3, 0.6
    // and 0.9 s after the press frame, and each leaves on the first later frame to reach its time:
    // 0.125, 0.375, 0.625 and 1.0 s, which are frames 1, 3, 5 and 8.
    float fireRate;
    float sources;
    std::string volleys;
    int bulletsPerVolley;
};

class Volleys : public GunFixture, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(Volleys, come_at_most_once_a_frame_with_one_bullet_per_source) {
    const VolleyCase& c = GetParam();
    GunParameters parameters;
    parameters.fireRate = c.fireRate;
    parameters.fireSourcesNumber = c.sources;
    // Far longer than the longest row, so heat cannot block the gun and only the fire interval
    // shapes the pattern.
    parameters.overheatTime = 100.0f;
    MachineGunController& machineGun = ArmedGun(parameters);
    int shots = 0;
    // Raised once per bullet, so the growth of this count within a frame is the size of that
    // frame's volley.
    machineGun.OnShoot().Subscribe(canvasObject, [&shots] { ++shots; });
    Hold(true);
    std::string volleys;
    // -1 means that no volley has been seen yet. After the first one, each later volley must have
    // the same size, and a row that never fires fails the final comparison.
    int bullets = -1;
    for (std::size_t frame = 0; frame < c.volleys.size(); ++frame) {
        const int before = shots;
        const std::size_t shakesBefore = Shakes();
        Frames(1);
        const int fired = shots - before;
        if (fired > 0) {
            EXPECT_TRUE(bullets < 0 || bullets == fired);
            bullets = fired;
        }
        // One shake a volley, whatever its number of bullets.
        EXPECT_EQ(Shakes() - shakesBefore, fired > 0 ? 1u : 0u) << "frame " << frame;
        volleys += fired > 0 ? '1' : '0';
    }
    EXPECT_EQ(volleys, c.volleys);
    EXPECT_EQ(bullets, c.bulletsPerVolley);
}

INSTANTIATE_TEST_SUITE_P(Table, Volleys,
                         ::testing::Values(
                             // The press frame takes the transition only; the first shooting step fires.
                             VolleyCase{"interval_shorter_than_a_frame_fires_every_frame", 0.01f, 1.0f,
                                        "011111", 1},
                             VolleyCase{"interval_of_two_and_a_bit_frames", 0.3f, 1.0f, "0101010010", 1},
                             VolleyCase{"two_sources", 0.125f, 2.0f, "0111", 2},
                             VolleyCase{"a_fractional_count_rounds_up", 0.125f, 2.5f, "011", 3},
                             VolleyCase{"four_sources", 0.125f, 4.0f, "011", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunFixture, fire_points_ride_on_the_camera_and_bullets_leave_from_them_at_the_view_centre) {
    GunParameters parameters;
    parameters.fireSourcesNumber = 4.0f;
    MachineGunController& machineGun = ArmedGun(parameters);
    // Moved after arming: the points are children of the camera, so they must follow it. The
    // second one, 2 right and 2 down, ends at (2, 8, 0).
    camera->GetTransform().SetPosition({0, 10, 0});
    Hold(true);
    Frames(2);
    ASSERT_EQ(machineGun.FirePoints().size(), 4u);
    EXPECT_EQ(machineGun.FirePoints()[1]->GetTransform().Parent(), &camera->GetTransform());
    EXPECT_EQ(machineGun.FirePoints()[1]->GetTransform().Position(), (engine::Vector3{2, 8, 0}));
    const std::vector<Projectile*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 4u);
    // Nothing under the view: every bullet heads for the point 100 ahead of the camera.
    const engine::Vector3 aim{0, 10, 100};
    // Pairs bullet i with source i, so it relies on Bullets() keeping the order of the sources.
    // From (2, 8, 0) the way to the aim is (-2, 2, 100), about (-0.02, 0.02, 1) once normalized.
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        const engine::Vector3 from = MachineGunController::SourcesPositions()[i] + engine::Vector3{0, 10, 0};
        const engine::Vector3 expected = (aim - from).Normalized();
        EXPECT_LT(engine::Vector3::Distance(bullets[i]->Direction(), expected), 1e-4f) << i;
        EXPECT_EQ(bullets[i]->CurrentTeam(), Units::Team::Player);
        EXPECT_FLOAT_EQ(bullets[i]->Damage(), parameters.damage);
    }
    // Every bullet kicks the crosshair; haptics every shooting frame.
    EXPECT_GT(hud->aimPanel->ImpulseValue(), 0.9f);
    // Two frames ran, but the first only took the press, which leaves one shooting frame and one
    // pulse for all four bullets.
    EXPECT_EQ(haptics.count, 1);
}

TEST_F(GunFixture, a_hit_raises_on_hit_with_the_bullet_position_then_the_player_hit_once) {
    MachineGunController& machineGun = ArmedGun();
    std::vector<std::string> order;
    machineGun.OnHit().Subscribe(canvasObject, [&order](engine::Vector3 at) {
        order.push_back("OnHit z=" + std::to_string(static_cast<int>(at.z)));
    });
    levelEvents.OnPlayerHit().Subscribe(canvasObject, [&order](const HitData& hit) {
        order.push_back("OnPlayerHit targets=" + std::to_string(hit.NumberOfTargets));
    });
    Hold(true);
    Frames(2);
    Hold(false);
    const std::vector<Projectile*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    // Placed by hand so that the reported z can be recognised as the bullet's own; the wall is
    // never moved there.
    bullets[0]->GetTransform().SetPosition({0, 0, 7});
    engine::GameObject& wall = world.GetSceneManager().StartScene().CreateRoot("Wall");
    engine::BoxCollider& box = wall.AddComponent<engine::BoxCollider>();
    bullets[0]->OnTriggerEnter(box);
    // The trigger is called directly, without physics. The second contact must add nothing, since
    // a bullet counts one hit only. The wall carries just a collider, hence zero targets.
    bullets[0]->OnTriggerEnter(box);
    EXPECT_EQ(order, (std::vector<std::string>{"OnHit z=7", "OnPlayerHit targets=0"}));
}

TEST_F(GunFixture, a_saved_gun_missing_from_the_catalogue_falls_back_to_the_first_with_a_warning) {
    // Must be set before ArmedGun, and the log capture opened before it too, or a warning given
    // while arming would be missed.
    data.record.CurrentMachineGunID = 42;
    engine::LogCapture log;
    MachineGunController& machineGun = ArmedGun();
    Hold(true);
    Frames(2);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::ShootingStateName);
    EXPECT_EQ(Bullets().size(), 1u);
    bool warned = false;
    for (const auto& entry : log.Entries()) warned = warned || entry.line.find("42") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(GunFixture, no_gun_in_the_catalogue_is_reported_and_the_gun_stays_silent) {
    engine::LogCapture log;
    MachineGunController& machineGun = ArmedGun({}, false);
    Hold(true);
    EXPECT_NO_THROW(Frames(3));
    EXPECT_TRUE(Bullets().empty());
    // Rules out shooting only, leaving open which idle state a gun without data rests in.
    EXPECT_NE(machineGun.CurrentStateName(), MachineGunController::ShootingStateName);
    EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing

namespace Game::Scripts::Drone::Testing {
namespace {

TEST_F(GunFixture, the_fire_points_on_the_camera_go_with_the_gun) {
    MachineGunController& machineGun = ArmedGun();
    Frames(1);
    // Copied, not referenced, because the gun that holds the list is destroyed below. The copies
    // are references that turn false once their object is gone.
    const std::vector<engine::Ref<engine::GameObject>> places = machineGun.FirePoints();
    // Four places exist even for the default gun, which fires a single bullet: the number of
    // sources decides how many are used, not how many are made.
    ASSERT_EQ(places.size(), 4u);
    engine::Destroy(machineGun.GetGameObject());
    Frames(2);
    for (const auto& place : places) EXPECT_FALSE(place);
    EXPECT_EQ(camera->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing

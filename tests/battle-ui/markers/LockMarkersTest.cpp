/*
 * Tests the markers that follow a target on screen while a rocket is locking on. The panel makes
 * one marker when aiming starts, points it at a target once the lock completes, and then either
 * destroys it when the lock is lost or hands it to a rocket, whose hit removes it. The fixture
 * supplies a camera, a canvas, fake targets and a marker template built in code. Destroyed markers
 * are checked after a world step, while the panel's own pointer to the current marker is already
 * cleared when the call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/markers/FollowAcquisitionPoint.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/LevelEvents.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::UI::MarkerTesting {
namespace {

using Scripts::Drone::HitData;
using Scripts::Units::Team;
using Scripts::Units::Testing::AddInjected;
using Scripts::Units::Testing::FakeTarget;

// A main camera at the origin looking along +z over a portrait screen, and the panel on a canvas.
class MarkerFixture : public ::testing::Test {
protected:
    // The frame length is a parameter because following depends on it. It has to reach the world's
    // constructor, so the settings are filled in inside the initializer list.
    explicit MarkerFixture(double secondsPerFrame = 1.0 / 60.0)
        : world([secondsPerFrame] {
              engine::WorldSettings settings;
              settings.secondsPerFrame = secondsPerFrame;
              return settings;
          }()) {
        // Screen positions in these tests are computed for this size, so it is set before a target
        // is projected.
        cameras.SetScreenSize(1080, 1920);
        engine::GameObject& eye = scene.CreateRoot("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        engine::GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        engine::GameObject& panelObject = canvas.CreateChild("Markers");
        panelObject.AddComponent<engine::RectTransform>();
        markerTemplate = std::make_shared<engine::ObjectTemplate>("Marker", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<FollowAcquisitionPoint>();
        });
        // The object is inactive while the panel is added, so the template is in place before the
        // panel becomes active; the activation and the step below then start it.
        panelObject.SetActive(false);
        panel = &AddInjected<TargetAcquisitionPanel>(panelObject, levelEvents, *camera);
        panel->targetPointerPrefab.path = "templates/battle-ui/lock_marker.json";
        panel->targetPointerPrefab.asset = markerTemplate;
        panelObject.SetActive(true);
        world.Step();
    }

    FakeTarget& Target(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = scene.CreateRoot(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<FakeTarget>(Team::Enemies, 1.0f);
    }

    // Drops the depth and keeps the pixel position, which is what a marker's rectangle is compared
    // with.
    engine::Vector2 ScreenOf(const FakeTarget& target) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(target.GetTransform().Position());
        return {s.x, s.y};
    }

    engine::RectTransform& RectOf(FollowAcquisitionPoint& point) { return *point.rectTransform; }

    // The initializers of cameras and scene below call into world, so world has to be declared
    // before them.
    engine::World world;
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::Scene& scene = world.GetSceneManager().StartScene();
    Scripts::Infrastructure::LevelEvents levelEvents;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::ObjectTemplate> markerTemplate;
    TargetAcquisitionPanel* panel = nullptr;
};

struct FollowCase {
    const char* name;
    double secondsPerFrame;
    // Share of the 100-pixel gap closed in one frame.
    float share;
};

class MarkerFollowing : public MarkerFixture, public ::testing::WithParamInterface<FollowCase> {
protected:
    // GetParam may be used here, because googletest sets the parameter before it constructs the
    // fixture.
    MarkerFollowing() : MarkerFixture(GetParam().secondsPerFrame) {}
};

TEST_P(MarkerFollowing, a_marker_closes_frame_time_times_twenty_of_the_gap_and_never_overshoots) {
    FakeTarget& target = Target("Tank", {0, 0, 50});
    panel->StartTargetAcquisition();
    FollowAcquisitionPoint& point = *panel->CurrentPoint();
    const engine::Vector2 goal = ScreenOf(target);
    // Puts the marker exactly 100 pixels to the left of the goal and level with it, so x shows the
    // share covered and y must not move.
    RectOf(point).SetPosition(goal - engine::Vector2{100, 0});
    panel->ActivateTargetAcquisition(&target);
    EXPECT_EQ(point.TargetName(), "Tank");

    world.Step();
    // At a share of one third the marker covers about 33.3 pixels and stands 66.7 short of the
    // goal; at a share of 1 it stands on the goal.
    EXPECT_NEAR(RectOf(point).Position().x, goal.x - 100 + 100 * GetParam().share, 0.5f);
    EXPECT_NEAR(RectOf(point).Position().y, goal.y, 0.5f);
}

// The share is frame time times twenty, capped at 1: 1/60 * 20 = 1/3, 0.05 * 20 = 1, and 0.1 * 20
// = 2 becomes 1. Without the cap the last row would land 100 pixels past the target.
INSTANTIATE_TEST_SUITE_P(Frames, MarkerFollowing,
                         ::testing::Values(FollowCase{"sixty_per_second_moves_a_third", 1.0 / 60.0,
                                                      1.0f / 3.0f},
                                           FollowCase{"a_twentieth_jumps_onto_the_target", 0.05, 1.0f},
                                           FollowCase{"a_tenth_jumps_onto_the_target", 0.1, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkerFixture, a_marker_stops_where_it_is_when_its_target_dies) {
    FakeTarget& target = Target("Tank", {0, 0, 50});
    panel->StartTargetAcquisition();
    FollowAcquisitionPoint& point = *panel->CurrentPoint();
    RectOf(point).SetPosition({0, 0});
    panel->ActivateTargetAcquisition(&target);
    // Each frame leaves two thirds of the gap, so after three frames 8/27 of it, about 30 percent,
    // is still open and the marker is stopped on its way.
    world.Step(3);
    target.GetDamage({}, 5, false);
    // The death releases the target during the damage call, without waiting for a frame.
    EXPECT_EQ(point.Target(), nullptr);
    const engine::Vector2 stopped = RectOf(point).Position();
    // The dead target's object still exists and can move. A marker that went on following would
    // shift in the next five frames, so the position is compared exactly.
    target.GetTransform().SetPosition({20, 10, 50});
    world.Step(5);
    EXPECT_EQ(RectOf(point).Position(), stopped);
}

TEST_F(MarkerFixture, a_complete_lock_watches_each_target_once_and_lists_its_marker_once) {
    FakeTarget& first = Target("First", {0, 0, 50});
    FakeTarget& second = Target("Second", {5, 0, 50});
    panel->StartTargetAcquisition();
    FollowAcquisitionPoint& point = *panel->CurrentPoint();
    // Counts what the marker already owns, so the check below measures just what the lock adds.
    const std::size_t before = point.OwnedDisposables().Count();
    // A completed lock may be reported again and again. Fifty calls with one target must leave one
    // more owned disposable and one list entry, not fifty.
    for (int step = 0; step < 50; ++step) panel->ActivateTargetAcquisition(&first);
    EXPECT_EQ(point.OwnedDisposables().Count(), before + 1);
    EXPECT_EQ(panel->FreePoints().size(), 1u);

    // The lock moves to another target: the first one's death no longer stops the marker.
    panel->ActivateTargetAcquisition(&second);
    first.GetDamage({}, 5, false);
    EXPECT_EQ(point.Target(), &second);
    // Changing the target reuses the marker, so the list still holds one entry and not one per
    // target.
    EXPECT_EQ(panel->FreePoints().size(), 1u);
}

TEST_F(MarkerFixture, no_target_makes_no_following_marker_and_lists_nothing) {
    panel->StartTargetAcquisition();
    FollowAcquisitionPoint& point = *panel->CurrentPoint();
    // A null target is accepted: the marker in progress stays without a target and is not added to
    // the list.
    panel->ActivateTargetAcquisition(nullptr);
    EXPECT_EQ(point.Target(), nullptr);
    EXPECT_TRUE(panel->FreePoints().empty());
    // And with no marker in progress a lock changes nothing.
    panel->StopTargetAcquisition();
    FakeTarget& target = Target("Tank", {0, 0, 50});
    panel->ActivateTargetAcquisition(&target);
    EXPECT_TRUE(panel->FreePoints().empty());
}

TEST_F(MarkerFixture, losing_the_lock_twice_destroys_the_marker_once_and_the_next_aim_makes_a_new_one) {
    panel->StartTargetAcquisition();
    // A second start while a marker is in progress keeps that marker, as the child count of one
    // shows.
    panel->StartTargetAcquisition();
    ASSERT_EQ(panel->GetTransform().ChildCount(), 1u);
    // The Ref can be tested after its object is destroyed, when it reads as false; a raw pointer
    // could not be.
    const engine::Ref<FollowAcquisitionPoint> first(panel->CurrentPoint());
    panel->StopTargetAcquisition();
    panel->StopTargetAcquisition();
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    // The panel lets go of the marker at once, but the object and its place among the children are
    // checked after a frame, when the destruction has been carried out.
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(panel->GetTransform().ChildCount(), 0u);

    panel->StartTargetAcquisition();
    ASSERT_NE(panel->CurrentPoint(), nullptr);
    EXPECT_EQ(panel->GetTransform().ChildCount(), 1u);
}

TEST_F(MarkerFixture, a_marker_handed_to_a_rocket_goes_with_its_hit_and_the_next_lock_gets_a_new_one) {
    FakeTarget& target = Target("Tank", {0, 0, 50});
    engine::ReactiveCommand<HitData> rocketHit;
    panel->StartTargetAcquisition();
    panel->ActivateTargetAcquisition(&target);
    const engine::Ref<FollowAcquisitionPoint> handed(panel->CurrentPoint());
    // Ties the marker to this rocket's hit command and clears the current one, which is why the
    // next start makes a new marker.
    panel->RocketDeathSub(rocketHit);
    EXPECT_EQ(panel->CurrentPoint(), nullptr);

    panel->StartTargetAcquisition();
    const engine::Ref<FollowAcquisitionPoint> next(panel->CurrentPoint());
    ASSERT_TRUE(next);
    EXPECT_NE(next.Get(), handed.Get());

    rocketHit.Execute(HitData{});
    // A second hit on the same command must find nothing left to remove and must not touch the
    // marker made for the next lock.
    rocketHit.Execute(HitData{});
    world.Step();
    EXPECT_FALSE(handed);
    EXPECT_TRUE(next);
}

TEST_F(MarkerFixture, a_marker_whose_rocket_never_hits_stays_until_the_next_battle_starts) {
    FakeTarget& target = Target("Tank", {0, 0, 50});
    engine::ReactiveCommand<HitData> rocketHit;
    panel->StartTargetAcquisition();
    panel->ActivateTargetAcquisition(&target);
    const engine::Ref<FollowAcquisitionPoint> handed(panel->CurrentPoint());
    panel->RocketDeathSub(rocketHit);
    panel->StartTargetAcquisition();
    const engine::Ref<FollowAcquisitionPoint> inProgress(panel->CurrentPoint());
    // 120 frames at 1/60 second are two seconds: no timeout removes a marker whose rocket is still
    // out.
    world.Step(120);
    EXPECT_TRUE(handed);

    // A new battle clears both kinds of marker, the one handed to a rocket and the one still in
    // progress, and empties the list.
    levelEvents.OnGameStart().Execute();
    world.Step();
    EXPECT_FALSE(handed);
    EXPECT_FALSE(inProgress);
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    EXPECT_TRUE(panel->FreePoints().empty());
}

TEST_F(MarkerFixture, a_template_without_a_marker_is_reported_and_leaves_nothing_behind) {
    // The template is replaced after the panel has started, so it must be read when aiming starts
    // and not remembered from before.
    panel->targetPointerPrefab.asset = std::make_shared<engine::ObjectTemplate>(
        "Bare", [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    engine::LogCapture log;
    panel->StartTargetAcquisition();
    EXPECT_EQ(panel->CurrentPoint(), nullptr);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("has no FollowAcquisitionPoint"), std::string::npos);
    // The bare instance was created before its missing component could be noticed, so a frame is
    // needed for its removal to show in the child count.
    world.Step();
    EXPECT_EQ(panel->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace Game::UI::MarkerTesting

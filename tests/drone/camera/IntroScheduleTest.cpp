#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/drone/camera/RigFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

class IntroSchedule : public RigFixture {
protected:
    // Steps frame by frame and gives the number of the first frame after which `holds` is true; 0 when
    // it never is within `frames`.
    int FirstFrameWhere(const std::function<bool()>& holds, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            world.Step();
            if (holds()) return frame;
        }
        return 0;
    }
};

TEST_F(IntroSchedule, the_cart_stands_until_the_battle_starts_and_keeps_its_authored_speed_aside) {
    MakeRig();
    world.Step();
    EXPECT_EQ(startCart->Speed(), 0.0f);
    EXPECT_EQ(regulator->DefaultSpeed(), 7.0f);
    EXPECT_EQ(startCart->Position(), 0.0f);
    EXPECT_FALSE(input.InputIsLocked());
}

// Steps (10, 2 s) and (0, 1 s): the cart runs at 10 for 2 s, stands for 1 s, then the input is
// unlocked; touch is locked from the start of the path to its end.
TEST_F(IntroSchedule, runs_each_step_for_its_seconds_and_locks_touch_until_the_end) {
    MakeRig({.timers = {2.0f, 1.0f}, .velo = {10.0f, 0.0f}});
    world.Step();
    int ends = 0;
    regulator->OnEndPath().Subscribe(*drone, [&ends] { ++ends; });

    levelEvents.OnGameStart().Execute();
    EXPECT_EQ(startCart->Speed(), 10.0f);
    EXPECT_TRUE(input.InputIsLocked());
    EXPECT_EQ(input.calls, std::vector<std::string>{"Lock"});

    // The first step's wait ends in the 16th frame (2 s at 8 frames a second), after the cart's own
    // update has run its 16th frame at 10; the second ends at 3 s and unlocks.
    EXPECT_EQ(FirstFrameWhere([this] { return startCart->Speed() == 0.0f; }, 40), 16);
    EXPECT_TRUE(input.InputIsLocked());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(FirstFrameWhere([this] { return !input.InputIsLocked(); }, 40), 8);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(input.calls, (std::vector<std::string>{"Lock", "Unlock"}));
    // 10 m/s for 2 s along the path, then it kept the last speed.
    EXPECT_NEAR(startCart->Position(), 20.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(startCart->Position(), 20.0f, 1e-3f);
}

TEST_F(IntroSchedule, a_second_battle_start_runs_the_schedule_again_from_the_path_start) {
    MakeRig();
    world.Step();
    levelEvents.OnGameStart().Execute();
    Seconds(3.5);
    ASSERT_FALSE(input.InputIsLocked());

    levelEvents.OnGameStart().Execute();
    EXPECT_EQ(startCart->Speed(), 10.0f);
    EXPECT_TRUE(input.InputIsLocked());
    Seconds(3.125);
    EXPECT_FALSE(input.InputIsLocked());
    EXPECT_NEAR(startCart->Position(), 20.0f, 1e-3f);
}

TEST_F(IntroSchedule, steps_without_a_speed_keep_the_carts_speed_and_are_reported) {
    engine::LogCapture capture;
    MakeRig({.timers = {1.0f, 1.0f}, .velo = {4.0f}});
    world.Step();
    levelEvents.OnGameStart().Execute();
    EXPECT_TRUE(capture.Contains("has 2 timers but only 1 speeds (velo)"))
        << ::testing::PrintToString(capture.Lines());
    Seconds(1.5);
    EXPECT_EQ(startCart->Speed(), 4.0f);
    Seconds(0.75);
    EXPECT_FALSE(input.InputIsLocked());
}

// The scene unloads mid-intro: its controller held the touch lock, and touch must not stay dead.
TEST_F(IntroSchedule, a_rig_destroyed_mid_intro_gives_its_touch_lock_up) {
    MakeRig({.playerInput = true});
    world.Step();
    levelEvents.OnGameStart().Execute();
    Seconds(1.0);
    ASSERT_TRUE(playerInput.InputIsLocked());

    engine::Destroy(controller->GetGameObject());
    world.Step();
    EXPECT_FALSE(playerInput.InputIsLocked());
    EXPECT_EQ(playerInput.LocksCount(), 0);
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing

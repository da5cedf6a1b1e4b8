/*
 * Checks that routines started for a component follow the world's clock and end with the
 * component. Frames does what the world's loop would: it moves the service clock on and then runs
 * the routine system's hook, in that order, so waits are held against the new time. Spawner notes
 * its progress in steps, and the probe inside Unload sets frameDestroyed once the coroutine frame
 * is gone, which tells a stopped routine from one that is merely waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/RoutineWaits.h"
#include "tests/engine/routine/RoutineFixture.h"

namespace engine::testing {
namespace {

class Spawner : public Component {
public:
    Spawner(std::vector<std::string>& steps, bool& frameDestroyed)
        : steps(steps), frameDestroyed(frameDestroyed) {}

    Routine Unload(int count) {
        DestructionProbe probe(frameDestroyed);
        for (int i = 0; i < count; ++i) {
            steps.push_back("spawn " + std::to_string(i));
            co_await WaitForSeconds(1.0);
        }
    }

    Routine Failing() {
        co_await WaitForSeconds(0.25);
        throw std::runtime_error("no template");
    }

private:
    std::vector<std::string>& steps;
    bool& frameDestroyed;
};

class ComponentRoutines : public ::testing::Test {
protected:
    ComponentRoutines() {
        services.Provide(system);
        scene.SetLive(true);
    }

    // One frame of the world: its clock moves on, then the routine hook runs.
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            services.GetTime().BeginFrame(seconds);
            system.OnUpdate();
        }
    }

    // The order matters, as members are built top to bottom and destroyed bottom to top. The two
    // records come first because a routine still alive when the system goes writes its flag
    // through a reference; services come before the system and the scene that are built from them.
    std::vector<std::string> steps;
    bool frameDestroyed = false;
    Services services;
    RoutineSystem system{services.GetTime()};
    SceneRoots scene{services};
    GameObject& carrier = scene.CreateRoot("Carrier");
    Spawner& spawner = carrier.AddComponent<Spawner>(steps, frameDestroyed);
};

TEST_F(ComponentRoutines, a_component_routine_runs_on_the_worlds_clock) {
    const RoutineHandle handle = StartRoutine(spawner, spawner.Unload(3));
    EXPECT_EQ(steps, std::vector<std::string>{"spawn 0"});
    // Four frames of 0.25 seconds make up the 1.0 second wait, so the second spawn follows. At
    // time scale 0 eight more frames add nothing to it.
    Frames(4);
    EXPECT_EQ(steps.size(), 2u);
    services.GetTime().SetTimeScale(0.0f);
    Frames(8);
    EXPECT_EQ(steps.size(), 2u);
    services.GetTime().SetTimeScale(1.0f);
    Frames(4);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_TRUE(system.Runner().IsRunning(handle));
}

TEST_F(ComponentRoutines, a_wait_begun_during_a_frame_counts_from_that_frames_time) {
    services.GetTime().BeginFrame(0.25);  // a frame has begun; its routine hook is still to come
    StartRoutine(spawner, spawner.Unload(2));
    // The wait began at 0.25 and is due at 1.25. This hook and the next three frames reach 1.0,
    // and the fourth resumes it; counting from 0 would have resumed it one frame early.
    system.OnUpdate();
    Frames(3);
    EXPECT_EQ(steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(ComponentRoutines, disabling_the_component_stops_its_routines_at_once) {
    const RoutineHandle handle = StartRoutine(spawner, spawner.Unload(3));
    spawner.SetEnabled(false);
    EXPECT_TRUE(frameDestroyed);
    // Enabling the component again brings nothing back, since the frame is already gone.
    spawner.SetEnabled(true);
    Frames(8);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_FALSE(system.Runner().IsRunning(handle));
}

TEST_F(ComponentRoutines, deactivating_the_object_stops_its_routines) {
    StartRoutine(spawner, spawner.Unload(3));
    carrier.SetActive(false);
    EXPECT_TRUE(frameDestroyed);
    Frames(8);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(ComponentRoutines, destroying_the_object_stops_its_routines) {
    StartRoutine(spawner, spawner.Unload(3));
    services.GetRegistry().QueueDestroy(carrier);
    services.GetRegistry().RunDestroys();
    EXPECT_TRUE(frameDestroyed);
    Frames(8);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(system.Runner().RunningCount(), 0u);
}

TEST_F(ComponentRoutines, stop_all_routines_stops_only_that_components) {
    bool otherDestroyed = false;
    Spawner& other = carrier.AddComponent<Spawner>(steps, otherDestroyed);
    StartRoutine(spawner, spawner.Unload(3));
    StartRoutine(other, other.Unload(3));
    EXPECT_EQ(StopAllRoutines(spawner), 1u);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_FALSE(otherDestroyed);
    EXPECT_EQ(system.Runner().RunningCount(), 1u);
    // otherDestroyed is a local of this test and the system outlives it, so the remaining routine
    // has to end here, before its probe could write to a dead variable.
    StopAllRoutines(other);
}

TEST_F(ComponentRoutines, a_disabled_component_starts_nothing_and_says_which_one) {
    LogCapture log;
    spawner.SetEnabled(false);
    // Calling Unload only makes the routine. Its body has not begun, which is why steps stays
    // empty when the start is refused.
    const RoutineHandle handle = StartRoutine(spawner, spawner.Unload(3));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.Contains("Routine of Carrier ("));
    EXPECT_TRUE(log.Contains("Spawner"));
}

TEST_F(ComponentRoutines, an_exception_names_the_object_and_component_and_the_frame_goes_on) {
    LogCapture log;
    StartRoutine(spawner, spawner.Failing());
    Frames(2);
    EXPECT_TRUE(log.Contains("Routine of Carrier ("));
    EXPECT_TRUE(log.Contains("failed: no template"));
    EXPECT_EQ(system.Runner().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks which object counts as the current callback owner while the engine calls into components,
 * and that a tween made inside a callback lives no longer than that owner. In the first test a
 * spawner adds a probe to another object during its own Update, so the probe's first callbacks are
 * nested in the spawner's, and the probe files the owner it sees under each callback's name. In
 * the second test two components start the same tweens and one of them is destroyed while they
 * play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Destroy.h"
#include "engine/core/Ref.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Seen = std::map<std::string, std::vector<Object*>>;

// Notes the current callback owner in each of its callbacks.
class OwnerProbe : public Component {
public:
    explicit OwnerProbe(Seen& seen)
        : Component(Phase::FixedUpdate | Phase::Update | Phase::LateUpdate), seen(seen) {}

    // A null owner is stored as well, so a callback that runs without an owner fails the
    // comparison instead of leaving no trace.
    void Note(const std::string& callback) { seen[callback].push_back(CurrentCallbackOwner()); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        // Fires after about three frames of 1/60 s, well within the six steps the test takes
        // before it looks for the probe.
        Tween::DelayedCall(0.05f, [this] { Note("made tween"); });
        StartRoutine(*this, Step());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool) override { Note("OnApplicationPause"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    Routine Step() {
        // The note is made after the wait, when Start has long returned, so the owner has to be
        // set anew for the resumed routine.
        co_await NextFrame{};
        Note("routine");
    }

    Seen& seen;
};

// Adds a probe to another object from its Update, and notes who owns the rest of its Update.
class Spawner : public Component {
public:
    Spawner(Seen& seen, GameObject& elsewhere) : Component(Phase::Update), seen(seen), elsewhere(elsewhere) {}

protected:
    void Update() override {
        if (spawned) return;
        spawned = true;
        // The target is active, so the probe's Awake and OnEnable run inside this call, with the
        // probe as the owner. The next line checks that the spawner is the owner again afterwards.
        elsewhere.AddComponent<OwnerProbe>(seen);
        seen["after spawning"].push_back(CurrentCallbackOwner());
    }

private:
    Seen& seen;
    GameObject& elsewhere;
    bool spawned = false;
};

TEST(CallbackOwner, EveryCallbackRunsWithItsComponentAsTheOwnerAndNothingOutsideThem) {
    Seen seen;
    Object* outside = nullptr;
    {
        World world;
        Scene& scene = world.GetSceneManager().StartScene();
        GameObject& target = scene.CreateRoot("Target");
        auto& spawner = scene.CreateRoot("Spawner").AddComponent<Spawner>(seen, target);
        world.Step(6);
        auto* probe = target.GetComponent<OwnerProbe>();
        ASSERT_NE(probe, nullptr);
        // A tween aimed at the probe runs its callbacks for the probe, whoever made it.
        {
            // No callback is running here, so the world is made current by hand to give the tween
            // a runner.
            const auto current = world.MakeCurrent();
            Tween::DelayedCall(0.0f, [probe] { probe->Note("targeted tween"); }).SetTarget(*probe);
        }
        world.Step(2);
        world.Pause(true);
        // Read straight after the pause callbacks, when no component is being called, so a
        // leftover owner would show.
        outside = CurrentCallbackOwner();
        // The probe and the spawner are only compared as addresses from here on, never
        // dereferenced.
        world.Quit();

        EXPECT_THAT(seen["after spawning"], ::testing::ElementsAre(&spawner));
        // Spelled out so that a callback that never ran fails on its empty list. Looping over the
        // map alone would pass it by.
        const std::vector<std::string> callbacks{"Awake",
                                                 "OnEnable",
                                                 "Start",
                                                 "FixedUpdate",
                                                 "Update",
                                                 "LateUpdate",
                                                 "made tween",
                                                 "routine",
                                                 "targeted tween",
                                                 "OnApplicationPause",
                                                 "OnApplicationQuit",
                                                 "OnDisable",
                                                 "OnDestroy"};
        for (const std::string& callback : callbacks) {
            ASSERT_FALSE(seen[callback].empty()) << callback;
            for (Object* owner : seen[callback]) EXPECT_EQ(owner, probe) << callback;
        }
    }
    EXPECT_EQ(outside, nullptr);
    EXPECT_EQ(CurrentCallbackOwner(), nullptr);
}

// Tweens its own members from Start without naming an owner, as a component easily does.
class SelfTweening : public Component {
public:
    // Must be set before the first step. AddComponent leaves Start for the next frame, so setting
    // it right after the component is added is early enough.
    int* calls = nullptr;

protected:
    void Start() override {
        // The lambda holds a bare this, so a call after the component's death would write into
        // freed memory.
        Tween::Value(0.0f, 1.0f, 1.0f, [this](float v) {
            value = v;
            ++*calls;
        });
        Tween::DelayedCall(0.5f, [this] { ++*calls; });
    }

private:
    float value = 0.0f;
};

TEST(CallbackOwner, ATweenMadeInACallbackWithoutAnOwnerEndsWithThatComponent) {
    World world;
    Scene& scene = world.GetSceneManager().StartScene();
    int dyingCalls = 0;
    int stayingCalls = 0;
    GameObject& dying = scene.CreateRoot("Dying");
    dying.AddComponent<SelfTweening>().calls = &dyingCalls;
    scene.CreateRoot("Staying").AddComponent<SelfTweening>().calls = &stayingCalls;
    world.Step(3);
    // Two components with two tweens each, and three frames are too short for any of them to
    // finish.
    EXPECT_EQ(world.GetTweenRunner().ActiveCount(), 4u);

    Destroy(dying);
    world.Step();
    // Destruction is carried out at the end of the step, so the dying component may still be
    // called during it. The counts are therefore taken after the step.
    const int dyingCallsAtDeath = dyingCalls;
    const int stayingCallsAtDeath = stayingCalls;
    // Freed memory: under AddressSanitizer any call into the destroyed component fails here.
    world.Step(70);
    // By now 74 frames, about 1.23 s, have passed, so the surviving component's tweens of 1 s and
    // 0.5 s have run out too.
    EXPECT_EQ(world.GetTweenRunner().ActiveCount(), 0u);
    EXPECT_EQ(dyingCalls, dyingCallsAtDeath);
    EXPECT_GT(stayingCalls, stayingCallsAtDeath);
}

}  // namespace
}  // namespace engine

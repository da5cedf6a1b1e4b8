/*
 * Pins down what one World::Step does and in which order: system hooks, component phases,
 * scheduled actions, routines, tweens, teardown of destroyed objects and scene loads. The
 * recording system and the components write to one shared journal, so their interleaving can be
 * read from a single list. The other helpers count physics steps and note frame times, to check
 * how frame length and time scale affect a step. Journals are cleared after the setup where its
 * entries would get in the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Journal;
using testing::Recorder;

class RecordingSystem : public IWorldSystem {
public:
    RecordingSystem(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    void OnEarlyUpdate() override { Record("EarlyUpdate"); }
    // to_string gives "0.020000" for a step of 0.02, and the first four characters keep the
    // expected entry short.
    void OnFixedStep(float step) override { Record("FixedStep(" + std::to_string(step).substr(0, 4) + ")"); }
    void OnAfterFixedStep() override { Record("AfterFixedStep"); }
    void OnPreUpdate() override { Record("PreUpdate"); }
    void OnUpdate() override { Record("Update"); }
    void OnAfterUpdate() override { Record("AfterUpdate"); }
    void OnLateUpdate() override { Record("LateUpdate"); }
    void OnAfterLateUpdate() override { Record("AfterLateUpdate"); }
    void OnRender() override { Record("Render"); }

private:
    void Record(const std::string& hook) { journal.push_back(label + "." + hook); }

    Journal& journal;
    std::string label;
};

// Counts the physics steps of each frame.
class StepCounter : public IWorldSystem {
public:
    // Reset at the start of a frame and not at its end, so the test can read the count after Step
    // returns.
    void OnEarlyUpdate() override { stepsThisFrame = 0; }
    void OnFixedStep(float) override { ++stepsThisFrame; }
    int stepsThisFrame = 0;
};

// Notes the frame time it sees in each phase.
class DeltaProbe : public Component {
public:
    DeltaProbe() : Component(Phase::FixedUpdate | Phase::Update) {}
    std::vector<float> fixedDeltas;
    std::vector<float> updateDeltas;
    std::vector<float> unscaledDeltas;

protected:
    // The same call is made in both phases, because it gives the fixed step here and the frame's
    // length in Update.
    void FixedUpdate() override { fixedDeltas.push_back(DeltaTime()); }
    void Update() override {
        updateDeltas.push_back(DeltaTime());
        unscaledDeltas.push_back(UnscaledDeltaTime());
    }
};

// Plays a routine and a tween that note each of their frames.
class Pumped : public Component {
public:
    explicit Pumped(Journal& journal) : journal(journal) {}

protected:
    void Start() override {
        StartRoutine(*this, NoteEveryFrame());
        // Ten seconds outlast the two frames of the test, so the tween is still playing when the
        // order is checked.
        Tween::Value(0.0f, 1.0f, 10.0f, [this](float) { journal.push_back("tween"); });
    }

private:
    Routine NoteEveryFrame() {
        while (true) {
            // Hands control back to the frame. Without this wait the loop would never end.
            co_await NextFrame{};
            journal.push_back("routine");
        }
    }

    Journal& journal;
};

WorldSettings FramesOf(double seconds) {
    WorldSettings settings;
    settings.secondsPerFrame = seconds;
    // A load of one frame completes within the single step of the order test, so its callback
    // lands in the same journal.
    settings.sceneLoadFrames = 1;
    return settings;
}

TEST(FrameLoop, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
    Journal journal;
    World world(FramesOf(Time::fixedDeltaTime));
    world.AddSystem<RecordingSystem>(journal, "sys");
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Level", {});
    world.GetSceneManager().SetSource(source);

    GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Object");
    auto& recorder = object.AddComponent<Recorder>(journal, "c", Recorder::allPhases);
    recorder.react = [&](const std::string& callback) {
        // Destroying from Update shows that teardown waits: LateUpdate and Render still come
        // before OnDisable and OnDestroy.
        if (callback == "Update") Destroy(object);
    };
    // With no delay the action is due in the first frame, where it runs between the components'
    // Update and the systems' OnUpdate.
    world.GetScheduler().Schedule(TimeKind::Scaled, 0.0, [&] { journal.push_back("scheduled"); });
    world.GetSceneManager().LoadSceneAsync("Level")->AddCompletedCallback(
        [&](AsyncOperation&) { journal.push_back("loaded"); });
    // Removes Awake and OnEnable, which ran as soon as the recorder was added to the active
    // object.
    journal.clear();

    world.Step();
    EXPECT_THAT(journal,
                ElementsAre("sys.EarlyUpdate", "c.Start", "c.FixedUpdate", "sys.FixedStep(0.02)",
                            "sys.AfterFixedStep", "sys.PreUpdate", "c.Update", "scheduled", "sys.Update",
                            "sys.AfterUpdate", "c.LateUpdate", "sys.LateUpdate", "sys.AfterLateUpdate",
                            "sys.Render", "c.OnDisable", "c.OnDestroy", "loaded"));
}

TEST(FrameLoop, TheWorldsRoutinesThenTweensPlayFirstInTheUpdateStage) {
    Journal journal;
    World world;
    world.AddSystem<RecordingSystem>(journal, "sys");
    world.GetSceneManager().StartScene().CreateRoot("Pumped").AddComponent<Pumped>(journal);
    // The first step runs Start, which sets up the routine and the tween. The order is then read
    // from the second step, when both are already running.
    world.Step();
    journal.clear();
    world.Step();
    // Checked first because find returns the end for a missing entry, and the end comes after
    // everything. A missing "sys.Update" would otherwise pass the comparison with "tween".
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"routine", "tween", "sys.Update"}));
    const auto at = [&](const char* entry) { return std::find(journal.begin(), journal.end(), entry); };
    EXPECT_LT(at("routine"), at("tween"));
    EXPECT_LT(at("tween"), at("sys.Update"));
    EXPECT_LT(at("sys.PreUpdate"), at("routine"));
}

TEST(FrameLoop, SystemsRunInRegistrationOrderAndAreFoundByType) {
    Journal journal;
    World world;
    auto& first = world.AddSystem<RecordingSystem>(journal, "first");
    world.AddSystem<StepCounter>();
    EXPECT_EQ(&world.GetServices().Require<RecordingSystem>(), &first);
    // DeltaProbe was never added as a system, so asking for it throws instead of returning
    // nothing.
    EXPECT_THROW(world.GetServices().Require<DeltaProbe>(), std::logic_error);
    // Systems are looked up by type, and a second one of the same type is refused.
    EXPECT_THROW(world.AddSystem<RecordingSystem>(journal, "second"), std::logic_error);
    world.Step();
    EXPECT_EQ(journal.front(), "first.EarlyUpdate");
}

TEST(FrameLoop, TimeScaleZeroFreezesScaledTimeAndRunsNoPhysicsStep) {
    World world;
    auto& counter = world.AddSystem<StepCounter>();
    auto& probe = world.GetSceneManager().StartScene().CreateRoot("Probe").AddComponent<DeltaProbe>();
    world.GetTime().SetTimeScale(0.0f);
    int steps = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        steps += counter.stepsThisFrame;
    }
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(probe.fixedDeltas.empty());
    // Update still runs in all 30 frames, each time with a delta of zero. Only the physics steps
    // stop.
    EXPECT_EQ(probe.updateDeltas, std::vector<float>(30, 0.0f));
    for (float delta : probe.unscaledDeltas) EXPECT_FLOAT_EQ(delta, 1.0f / 60.0f);
    EXPECT_EQ(world.GetTime().TimeSinceStart(), 0.0);
    // 30 frames of 1/60 s make half a second, which only the unscaled clock counts.
    EXPECT_NEAR(world.GetTime().UnscaledTimeSinceStart(), 0.5, 1e-9);
}

TEST(FrameLoop, PhysicsStepsPerFrameFollowTheFrameTime) {
    struct Case {
        double frameSeconds;
        std::vector<int> stepsPerFrame;
    };
    // Time left over from a frame counts toward the next. With a step of 0.02, a frame of 0.05
    // gives 2 steps and leaves 0.01, and the next has 0.06 and gives 3. Frames of 1/60 give none
    // at first, then one each until the sixth uses up the remainder, so the seventh again gives
    // none.
    const Case cases[] = {
        {1.0 / 60.0, {0, 1, 1, 1, 1, 1, 0}},
        {0.05, {2, 3, 2, 3}},
        {0.1, {5, 5}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no leftover time passes from one case to the next.
        World world(FramesOf(c.frameSeconds));
        auto& counter = world.AddSystem<StepCounter>();
        auto& probe = world.GetSceneManager().StartScene().CreateRoot("Probe").AddComponent<DeltaProbe>();
        std::vector<int> steps;
        for (std::size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
            world.Step();
            steps.push_back(counter.stepsThisFrame);
        }
        EXPECT_EQ(steps, c.stepsPerFrame) << "frames of " << c.frameSeconds << " s";
        for (float delta : probe.fixedDeltas) EXPECT_FLOAT_EQ(delta, Time::fixedDeltaTime);
        EXPECT_FLOAT_EQ(probe.updateDeltas.back(), static_cast<float>(c.frameSeconds));
    }
}

TEST(FrameLoop, TheWorldsSchedulerIsCurrentOnlyWhileItRuns) {
    World world;
    Scheduler* seen = nullptr;
    EXPECT_EQ(CurrentScheduler(), nullptr);
    // Read from inside a scheduled action, while the checks around the step show that no scheduler
    // is current before or after it.
    world.GetScheduler().Schedule(TimeKind::Unscaled, 0.0, [&] { seen = CurrentScheduler(); });
    world.Step();
    EXPECT_EQ(seen, &world.GetScheduler());
    EXPECT_EQ(CurrentScheduler(), nullptr);
    {
        const auto current = world.MakeCurrent();
        EXPECT_EQ(CurrentScheduler(), &world.GetScheduler());
    }
    EXPECT_EQ(CurrentScheduler(), nullptr);
}

TEST(FrameLoop, FrameCountAndTimesAdvanceOncePerStep) {
    // A quarter of a second is exact in binary, so four frames add up to 1 without rounding.
    World world(FramesOf(0.25));
    world.Step(4);
    EXPECT_EQ(world.GetTime().FrameCount(), 4u);
    EXPECT_NEAR(world.GetTime().TimeSinceStart(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(world.GetScheduler().Now(TimeKind::Scaled), 1.0);
}

}  // namespace
}  // namespace engine

/*
 * Checks that an exception thrown by a callback is caught and logged with its source, and that the
 * rest of the frame and the later frames still run. The parameterized test plays one scripted life
 * twice, first without a failure and then with one lifecycle callback throwing, and expects equal
 * journals. The fixture further down makes a tween, a routine, a subscription or a scheduled
 * action throw instead. There a component on object a sets off most of the failures, while the
 * recorder on b shows that the frame went on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/reactive/Subject.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

// A recorder whose callback of one name throws, the first time only, after noting it.
class Faulty : public Recorder {
public:
    Faulty(Journal& journal, std::string label, std::string failing)
        : Recorder(journal, std::move(label)), failing(std::move(failing)) {
        react = [this](const std::string& callback) {
            // Inside the constructor the plain name would mean the parameter, which the lambda
            // does not capture, so the member is reached through this.
            if (callback != this->failing || failed) return;
            // Set before the throw, or the second frame's Update would throw again and add a
            // second log line.
            failed = true;
            throw std::runtime_error("boom");
        };
    }

private:
    std::string failing;
    bool failed = false;
};

WorldSettings OneStepPerFrame() {
    WorldSettings settings;
    // A frame as long as the fixed step gives one FixedUpdate per frame, so FixedUpdate is reached
    // in the very first frame.
    settings.secondsPerFrame = Time::fixedDeltaTime;
    return settings;
}

// Two objects through a whole life: a (the faulty one, first in every phase) and b.
Journal LiveThrough(const std::string& failing) {
    Journal journal;
    {
        World world(OneStepPerFrame());
        Scene& scene = world.GetSceneManager().StartScene();
        GameObject& a = scene.CreateRoot("a");
        // An inactive object holds back Awake and OnEnable, so both run, and may throw, inside
        // SetActive(true) and not inside AddComponent.
        a.SetActive(false);
        a.AddComponent<Faulty>(journal, "a", failing);
        a.SetActive(true);
        scene.CreateRoot("b").AddComponent<Recorder>(journal, "b");
        // The second frame shows that a callback that threw in the first one is still called
        // afterwards.
        world.Step(2);
        world.Pause(true);
        world.Pause(false);
        world.Quit();
    }
    return journal;
}

struct FailingCase {
    // The name as the recorder notes it, which Faulty compares. It differs from the logged method
    // name only for the pause, where it carries the argument.
    const char* recorded;
    const char* logged;
};

class AFailingCallback : public ::testing::TestWithParam<FailingCase> {};

TEST_P(AFailingCallback, IsLoggedOnceAndEveryOtherCallbackStillRuns) {
    // No callback is called "none", so this run never throws and gives the reference journal.
    const Journal expected = LiveThrough("none");
    // Capturing starts after the reference run, so the lines checked below come from the failing
    // run alone.
    LogCapture log;
    Journal journal;
    EXPECT_NO_THROW(journal = LiveThrough(GetParam().recorded));
    // Faulty notes a callback before it throws, so even the failing one has its entry and the two
    // journals can match exactly.
    EXPECT_EQ(journal, expected);
    EXPECT_THAT(log.Lines(), ElementsAre(std::string("engine::(anonymous namespace)::Faulty.") +
                                         GetParam().logged + " failed on 'a': boom"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AFailingCallback,
    ::testing::Values(FailingCase{"Awake", "Awake"}, FailingCase{"OnEnable", "OnEnable"},
                      FailingCase{"Start", "Start"}, FailingCase{"FixedUpdate", "FixedUpdate"},
                      FailingCase{"Update", "Update"}, FailingCase{"LateUpdate", "LateUpdate"},
                      FailingCase{"Pause(True)", "OnApplicationPause"},
                      FailingCase{"OnApplicationQuit", "OnApplicationQuit"},
                      FailingCase{"OnDisable", "OnDisable"}, FailingCase{"OnDestroy", "OnDestroy"}),
    [](const auto& info) {
        // Test names may not hold parentheses, so "Pause(True)" could not serve here and the
        // logged name is used.
        std::string name = info.param.logged;
        return name;
    });

// Runs its action in Update on the first frame, so the frame's order around it is known.
class Acting : public Component {
public:
    explicit Acting(std::function<void(Acting&)> act) : Component(Phase::Update), act(std::move(act)) {}

protected:
    void Update() override {
        // The flag is set before the action runs, so an action that throws is not tried again in
        // the next frame.
        if (std::exchange(done, true)) return;
        act(*this);
    }

private:
    std::function<void(Acting&)> act;
    bool done = false;
};

class FailureOutsideTheLifeCycle : public ::testing::Test {
protected:
    FailureOutsideTheLifeCycle() {
        Scene& scene = world.GetSceneManager().StartScene();
        faultyObject = &scene.CreateRoot("a");
        scene.CreateRoot("b").AddComponent<Recorder>(journal, "b", Phase::Update | Phase::LateUpdate);
    }

    void Act(std::function<void(Acting&)> act) { faultyObject->AddComponent<Acting>(std::move(act)); }

    // b's callbacks of a frame, and whether the world steps on afterwards.
    Journal FramesOfB(int frames) {
        // Drops b's Awake and OnEnable, which were noted while the fixture was built, so the
        // result begins with b.Start.
        journal.clear();
        for (int i = 0; i < frames; ++i) world.Step();
        return journal;
    }

    Journal journal;
    // Declared after the journal and so destroyed before it, because b's recorder writes to the
    // journal as long as the world lives.
    World world;
    GameObject* faultyObject = nullptr;
};

TEST_F(FailureOutsideTheLifeCycle, ATweenCallbackIsLoggedWithItsMakerAndOnlyThatTweenEnds) {
    int otherUpdates = 0;
    Act([&](Acting&) {
        Tween::Value(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("boom"); });
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float) { ++otherUpdates; });
    });
    LogCapture log;
    EXPECT_THAT(FramesOfB(3), ElementsAre("b.Start", "b.Update", "b.LateUpdate", "b.Update", "b.LateUpdate",
                                          "b.Update", "b.LateUpdate"));
    EXPECT_THAT(log.Lines(),
                ElementsAre("engine::(anonymous namespace)::Acting.tween callback failed on 'a': boom; the "
                            "tween was killed"));
    // One update for each of the three frames: the second tween, made in the same Update, is not
    // harmed by the end of the first.
    EXPECT_EQ(otherUpdates, 3);
}

TEST_F(FailureOutsideTheLifeCycle, ARoutineIsLoggedWithItsComponentAndEnds) {
    int steps = 0;
    // A coroutine lambda reaches its captures through the closure object, so the closure is a
    // named local that still exists when the routine resumes after NextFrame.
    const auto failing = [&steps]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        throw std::runtime_error("boom");
    };
    Act([&](Acting& owner) { StartRoutine(owner, failing()); });
    LogCapture log;
    EXPECT_THAT(FramesOfB(3), ElementsAre("b.Start", "b.Update", "b.LateUpdate", "b.Update", "b.LateUpdate",
                                          "b.Update", "b.LateUpdate"));
    // One count before the wait and one after it. A third frame passes without the routine being
    // resumed again.
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Routine of a (engine::(anonymous namespace)::Acting) failed: boom"));
}

TEST_F(FailureOutsideTheLifeCycle, ASubscriptionRaisedFromUpdateIsLoggedAsThatUpdate) {
    Subject<int> hits;
    const DisposablePtr handler = hits.Subscribe([](int) { throw std::runtime_error("boom"); });
    Act([&](Acting&) { hits.OnNext(1); });
    LogCapture log;
    EXPECT_THAT(FramesOfB(2), ElementsAre("b.Start", "b.Update", "b.LateUpdate", "b.Update", "b.LateUpdate"));
    // The exception leaves OnNext and the action and reaches Update, so the log names Update and
    // not the subscription.
    EXPECT_THAT(log.Lines(), ElementsAre("engine::(anonymous namespace)::Acting.Update failed on 'a': boom"));
}

TEST_F(FailureOutsideTheLifeCycle, AScheduledActionIsLoggedAndTheOthersStillRunInTheirFrame) {
    Journal order;
    // Both actions are due at once and the failing one is scheduled first, so the second can only
    // run if the scheduler goes on after the failure.
    world.GetScheduler().Schedule(TimeKind::Scaled, 0.0, [] { throw std::runtime_error("boom"); });
    world.GetScheduler().Schedule(TimeKind::Scaled, 0.0, [&] { order.push_back("second"); });
    LogCapture log;
    world.Step();
    EXPECT_THAT(order, ElementsAre("second"));
    EXPECT_THAT(log.Lines(), ElementsAre("World: a scheduled action failed: boom"));
}

}  // namespace
}  // namespace engine

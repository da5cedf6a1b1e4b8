/*
 * Pins down the order of component callbacks through creation, activation, enabling and
 * destruction. Most of it is a table: each case acts on a new world, recorders write their
 * callbacks to a journal, and the journal must match the expected list entry for entry. Two
 * further tests cover the order in which owned disposables are released and a teardown in which
 * one OnDestroy throws. Calls made by a case take effect either at once or within the next frame,
 * and the "frame" marks in the journal show which.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Journal;
using testing::Recorder;

// One physics step per frame keeps the journals short and exact.
WorldSettings OneStepPerFrame() {
    WorldSettings settings;
    settings.secondsPerFrame = Time::fixedDeltaTime;
    return settings;
}

void Frame(World& world, Journal& journal) {
    // The mark goes in before the step, so entries ahead of it come from direct calls and entries
    // behind it from the frame.
    journal.push_back("frame");
    world.Step();
}

// The phases select only the per-frame callbacks. A recorder with Phase::None still gets Awake,
// OnEnable, Start, OnDisable and OnDestroy.
GameObject& Spawn(World& world, Journal& journal, const std::string& label, Phase phases = Phase::None) {
    GameObject& object = world.GetSceneManager().GetActiveScene().CreateRoot(label);
    object.AddComponent<Recorder>(journal, label, phases);
    return object;
}

Recorder& RecorderOf(GameObject& object) {
    // The object must have a recorder, as the result is dereferenced unchecked. With several, this
    // is the first one added.
    return *object.GetComponent<Recorder>();
}

struct LifecycleCase {
    const char* name;
    std::function<void(World&, Journal&)> act;
    std::vector<std::string> expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksRunInTheEnginesOrder) {
    // Declared before the world so that it outlives the recorders that write to it.
    Journal journal;
    World world(OneStepPerFrame());
    GetParam().act(world, journal);
    // Compared while the world is still alive, so the callbacks of its own teardown are not part
    // of the expected lists.
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

const LifecycleCase lifecycleCases[] = {
    {"InstantiateThenRun",
     [](World& world, Journal& journal) {
         const ObjectTemplate unit("Unit", [&](GameObject& root) {
             root.AddComponent<Recorder>(journal, "a", Recorder::allPhases);
         });
         // Awake and OnEnable run within this call, ahead of the first mark, while Start waits for
         // the frame.
         Instantiate(world.GetServices(), unit);
         Frame(world, journal);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "frame",
      "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"MadeDuringAnUpdateStartsNextFrameBeforeItsFirstPhysicsStep",
     [](World& world, Journal& journal) {
         Recorder& spawner = RecorderOf(Spawn(world, journal, "s", Recorder::allPhases));
         spawner.react = [&](const std::string& callback) {
             // The frame count is already 1 during the first step, so b is made once, in the
             // middle of that frame. It wakes at once but gets no LateUpdate until the next frame,
             // where its Start comes before any FixedUpdate.
             if (callback != "Update" || world.GetTime().FrameCount() != 1) return;
             world.GetSceneManager().GetActiveScene().CreateRoot("b").AddComponent<Recorder>(
                 journal, "b", Recorder::allPhases);
         };
         Frame(world, journal);
         Frame(world, journal);
     },
     {"s.Awake", "s.OnEnable", "frame", "s.Start", "s.FixedUpdate", "s.Update", "b.Awake", "b.OnEnable",
      "s.LateUpdate", "frame", "b.Start", "s.FixedUpdate", "b.FixedUpdate", "s.Update", "b.Update",
      "s.LateUpdate", "b.LateUpdate"}},
    {"DeactivateAndReactivate",
     [](World& world, Journal& journal) {
         GameObject& object = Spawn(world, journal, "a", Phase::Update);
         Frame(world, journal);
         object.SetActive(false);
         Frame(world, journal);
         // OnEnable runs again straight away, but Start does not, as it runs once in a component's
         // life.
         object.SetActive(true);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.Update", "a.OnDisable", "frame", "a.OnEnable", "frame",
      "a.Update"}},
    {"DestroyDuringUpdateFinishesTheFrameThenTearsDown",
     [](World& world, Journal& journal) {
         GameObject& object = Spawn(world, journal, "a", Phase::Update | Phase::LateUpdate);
         RecorderOf(object).react = [&](const std::string& callback) {
             // Destroy only marks the object here. It still gets this frame's LateUpdate and is
             // torn down afterwards.
             if (callback == "Update") Destroy(object);
         };
         Frame(world, journal);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy",
      "frame"}},
    {"ParentDestroyedTakesItsChildrenTopDown",
     [](World& world, Journal& journal) {
         GameObject& parent = Spawn(world, journal, "p");
         parent.CreateChild("c").AddComponent<Recorder>(journal, "c", Phase::None);
         // Teardown goes through the whole tree twice, parent before child: first each OnDisable,
         // then each OnDestroy. Both Starts still run, because the objects live until the end of
         // the frame.
         Destroy(parent);
         Frame(world, journal);
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "frame", "p.Start", "c.Start", "p.OnDisable",
      "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
    {"DestroyTwiceIsHarmless",
     [](World& world, Journal& journal) {
         GameObject& object = Spawn(world, journal, "a");
         Destroy(object);
         Destroy(object);
         // The object is already marked, so marking its component as well adds no second OnDisable
         // or OnDestroy.
         Destroy(RecorderOf(object));
         Frame(world, journal);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.OnDisable", "a.OnDestroy", "frame"}},
    {"DestroyingAnInactiveObjectRunsOnlyOnDestroy",
     [](World& world, Journal& journal) {
         GameObject& object = Spawn(world, journal, "a");
         // Runs OnDisable at once, so teardown does not repeat it. Start never runs, because the
         // object stays inactive until it dies.
         object.SetActive(false);
         Destroy(object);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "frame", "a.OnDestroy"}},
    {"AnObjectThatNeverWokeDiesSilently",
     [](World& world, Journal& journal) {
         GameObject& hidden = world.GetSceneManager().GetActiveScene().CreateRoot("Hidden");
         // Hidden before the child gets its recorder, so Awake never runs, and without Awake there
         // is no OnDestroy either.
         hidden.SetActive(false);
         hidden.CreateChild("a").AddComponent<Recorder>(journal, "a", Phase::None);
         Destroy(hidden);
         Frame(world, journal);
     },
     {"frame"}},
    {"DestroyingOneComponentLeavesTheOthers",
     [](World& world, Journal& journal) {
         GameObject& object = Spawn(world, journal, "a");
         object.AddComponent<Recorder>(journal, "b", Phase::Update);
         // Takes only the first recorder. The second one, on the same object, goes on updating in
         // the next frame.
         Destroy(RecorderOf(object));
         Frame(world, journal);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "frame", "a.Start", "b.Start", "b.Update",
      "a.OnDisable", "a.OnDestroy", "frame", "b.Update"}},
    {"DisabledBeforeStartStartsWhenEnabled",
     [](World& world, Journal& journal) {
         Recorder& recorder = RecorderOf(Spawn(world, journal, "a", Phase::Update));
         // Disabled before its first frame, so Start is put off. It runs in the first frame that
         // finds the component enabled, just before Update.
         recorder.SetEnabled(false);
         Frame(world, journal);
         recorder.SetEnabled(true);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "frame", "a.OnEnable", "frame", "a.Start", "a.Update"}},
    {"DestroyFromOnDestroyCompletesInTheSameFrame",
     [](World& world, Journal& journal) {
         GameObject& first = Spawn(world, journal, "a");
         GameObject& second = Spawn(world, journal, "b");
         RecorderOf(first).react = [&](const std::string& callback) {
             // Called while destroyed objects are being torn down. The second object is taken in
             // the same frame, as no further mark stands before its callbacks.
             if (callback == "OnDestroy") Destroy(second);
         };
         Destroy(first);
         Frame(world, journal);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "frame", "a.Start", "b.Start", "a.OnDisable",
      "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}},
};

// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(lifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, OwnedDisposablesDieWithTheOwnerAndEnabledOnesWithEachDisable) {
    Journal journal;
    World world;
    GameObject& object = Spawn(world, journal, "a");
    Recorder& recorder = RecorderOf(object);
    const auto note = [&](const char* what) {
        return MakeDisposable([&journal, what] { journal.push_back(what); });
    };
    // One disposable for each lifetime: until the next disable, until the component is destroyed,
    // and until the object is destroyed.
    recorder.WhileEnabledDisposables().Add(note("while enabled"));
    recorder.OwnedDisposables().Add(note("component owned"));
    object.OwnedDisposables().Add(note("object owned"));
    journal.clear();

    recorder.SetEnabled(false);
    // The disposable goes after OnDisable has run, so the callback can still use what it holds.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "while enabled"));
    recorder.SetEnabled(true);
    journal.clear();

    Destroy(object);
    world.Step();
    // No step came before this one, so Start still runs first. "while enabled" is missing because
    // the earlier disable released it and nothing was added again. The component's disposables go
    // before those of its object.
    EXPECT_THAT(journal,
                ElementsAre("a.Start", "a.OnDisable", "a.OnDestroy", "component owned", "object owned"));
}

TEST(Lifecycle, AFailingOnDestroyStillCompletesTheTeardownAndTheFrame) {
    Journal journal;
    World world;
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Level", {});
    world.GetSceneManager().SetSource(source);
    GameObject& object = Spawn(world, journal, "a");
    // Comes after the failing recorder in the teardown, so its OnDestroy shows that the rest of
    // the object is still handled.
    object.AddComponent<Recorder>(journal, "b", Phase::None);
    RecorderOf(object).react = [](const std::string& callback) {
        if (callback == "OnDestroy") throw std::runtime_error("cannot let go");
    };
    const Ref<GameObject> handle = object;
    const AsyncOperationPtr load = world.GetSceneManager().LoadSceneAsync("Level");
    // Gets Start out of the way, so that the journal of the failing frame holds nothing but the
    // teardown.
    world.Step();
    journal.clear();

    Destroy(object);
    LogCapture log;
    world.Step();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    // The reference turns false once the object is gone, so the failure did not leave it half
    // destroyed.
    EXPECT_FALSE(handle);
    // Loads complete after teardown within a frame, so this looks at work that follows the
    // failure.
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"engine::testing::Recorder.OnDestroy failed on 'a': cannot let go"});
    // One more frame has to run without an exception after the failed teardown.
    world.Step();
}

}  // namespace
}  // namespace engine

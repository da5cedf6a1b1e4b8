/*
 * Checks how scenes are loaded, unloaded, made active and reported to listeners. Requests go to
 * the scene manager, which finishes them while the world steps, so the tests count frames between
 * a request and its effect. Recorders inside the scenes, the listener and the completion callbacks
 * all write to the fixture's journal, which makes their relative order testable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

class SceneManagerTest : public testing::SceneFixture {
protected:
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Scene* scene : scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }
};

// A load spans two frames: progress is 0 at the request, 0.5 after the first step and 1 after the
// second. The scene cannot be found until it is complete, and the completion callbacks run after
// the listener's "loaded", in the order they were added.
TEST_F(SceneManagerTest, ALoadCompletesAtALaterFrameThenRunsItsCallbacksInOrder) {
    const AsyncOperationPtr load = scenes().LoadSceneAsync("Lobby");
    load->AddCompletedCallback([&](AsyncOperation&) { journal.push_back("first callback"); });
    load->AddCompletedCallback([&](AsyncOperation& done) {
        // The text form of 1.0f is "1.000000"; its first three characters give "1.0".
        journal.push_back("second callback, progress " + std::to_string(done.Progress()).substr(0, 3));
    });
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);

    Frame();
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.5f);
    EXPECT_EQ(scenes().FindScene("Lobby"), nullptr);

    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(journal, ElementsAre("frame", "frame", "built Lobby", "Lobby.Awake", "Lobby.OnEnable",
                                     "loaded Lobby", "first callback", "second callback, progress 1.0"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Start", "Lobby"));
    EXPECT_EQ(scenes().FindScene("Lobby")->BuildIndex(), 0);
    journal.clear();

    // The operation is already done, so the callback runs inside this call: its entry comes before
    // "frame". The lobby's Start waits for the frame after the one that loaded it.
    load->AddCompletedCallback([&](AsyncOperation&) { journal.push_back("late callback"); });
    Frame();
    EXPECT_THAT(journal, ElementsAre("late callback", "frame", "Lobby.Start"));
}

// Each load takes two frames and the next begins only when the one before is done, hence frames 2,
// 4 and 6. The last pair is requested from inside Battle's callback at frame 4, and the unload
// adds no frame to the wait. The reloaded lobby takes its place at the end of the list.
TEST_F(SceneManagerTest, LoadsRunOneAtATimeInRequestOrder) {
    std::vector<std::string> completions;
    const auto note = [&](AsyncOperation& done) {
        completions.push_back(done.SceneName() + "@" + std::to_string(world.GetTime().FrameCount()));
    };
    scenes().LoadSceneAsync("Lobby")->AddCompletedCallback(note);
    scenes().LoadSceneAsync("Battle")->AddCompletedCallback([&](AsyncOperation& done) {
        note(done);
        scenes().UnloadSceneAsync("Lobby");
        scenes().LoadSceneAsync("Lobby")->AddCompletedCallback(note);
    });
    world.Step(6);
    EXPECT_THAT(completions, ElementsAre("Lobby@2", "Battle@4", "Lobby@6"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Start", "Battle", "Lobby"));
}

TEST_F(SceneManagerTest, HierarchyOrderFollowsTheOrderScenesLoaded) {
    scenes().StartScene().CreateRoot("StartRoot").AddComponent<Recorder>(journal, "Start", Phase::None);
    // Requested in the opposite order to the one the fixture adds them to its source, so the
    // result can only come from the load order. Four steps cover two loads.
    scenes().LoadSceneAsync("Battle");
    scenes().LoadSceneAsync("Lobby");
    world.Step(4);
    std::vector<std::string> roots;
    for (const Recorder* recorder : world.GetServices().FindObjectsOfType<Recorder>()) {
        roots.push_back(recorder->GetGameObject().Name());
    }
    EXPECT_THAT(roots, ElementsAre("StartRoot", "BattleRoot", "LobbyRoot"));
}

TEST_F(SceneManagerTest, AnUnloadStopsCountingAtOnceAndDestroysTheObjectsAtTheEndOfTheFrame) {
    scenes().LoadSceneAsync("Lobby");
    world.Step(2);
    // The Ref turns false once the object is destroyed, which shows that the request itself leaves
    // the object alive until the frame ends.
    const Ref<GameObject> root = &scenes().FindScene("Lobby")->GetRoot(0);
    journal.clear();

    const AsyncOperationPtr unload = scenes().UnloadSceneAsync("Lobby");
    EXPECT_EQ(scenes().FindScene("Lobby"), nullptr);
    EXPECT_THAT(LoadedNames(), ElementsAre("Start"));
    EXPECT_TRUE(root);
    EXPECT_FALSE(unload->IsDone());

    // Only the two loading frames have run so far, so the lobby's Start is still due and runs in
    // the very frame that unloads it.
    Frame();
    EXPECT_THAT(journal,
                ElementsAre("frame", "Lobby.Start", "Lobby.OnDisable", "unloading Lobby", "Lobby.OnDestroy"));
    EXPECT_FALSE(root);
    EXPECT_TRUE(unload->IsDone());
}

// No frame is stepped here, so Battle is still loading and Start is the only loaded scene. Those
// two unloads are logic errors; a scene that is not loaded, or that the source does not know,
// gives a runtime error instead.
TEST_F(SceneManagerTest, RequestsThatCannotBeMetAreErrorsAtTheCall) {
    scenes().LoadSceneAsync("Battle");
    const std::function<void()> failing[] = {
        [&] { scenes().UnloadSceneAsync("Start"); },
        [&] { scenes().UnloadSceneAsync("Battle"); },
    };
    for (const auto& request : failing) EXPECT_THROW(request(), std::logic_error);
    EXPECT_THROW(scenes().UnloadSceneAsync("Lobby"), std::runtime_error);
    EXPECT_THROW(scenes().LoadSceneAsync("Missing"), std::runtime_error);
}

TEST_F(SceneManagerTest, ObjectsWithoutAParentGoToTheActiveScene) {
    const ObjectTemplate empty("Spawned", {});
    EXPECT_EQ(&scenes().GetActiveScene(), &scenes().StartScene());
    scenes().LoadSceneAsync("Lobby");
    world.Step(2);
    Scene& lobby = *scenes().FindScene("Lobby");
    scenes().SetActiveScene(lobby);
    EXPECT_EQ(Instantiate(world.GetServices(), empty).GetScene(), &lobby);

    // The unload moves the active scene back to Start at once, with no step in between, and a
    // scene on its way out can no longer be made active.
    scenes().UnloadSceneAsync("Lobby");
    EXPECT_EQ(&scenes().GetActiveScene(), &scenes().StartScene());
    EXPECT_THROW(scenes().SetActiveScene(lobby), std::logic_error);
    EXPECT_EQ(Instantiate(world.GetServices(), empty).GetScene(), &scenes().StartScene());
}

TEST_F(SceneManagerTest, TheStartSceneIsPopulatedOnceAndSynchronously) {
    // Replaces the fixture's source. Although the builder adds the recorder itself, Awake comes
    // after "built Start", so callbacks are held back until the scene is built; all of it happens
    // within the call, without a step.
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Start", [&](Scene& scene, World&) {
        scene.CreateRoot("App").AddComponent<Recorder>(journal, "App", Phase::None);
    });
    scenes().SetSource(source);
    scenes().PopulateStartScene();
    EXPECT_THAT(journal, ElementsAre("built Start", "App.Awake", "App.OnEnable", "loaded Start"));
    EXPECT_TRUE(scenes().StartScene().IsLoaded());
    EXPECT_THROW(scenes().PopulateStartScene(), std::logic_error);
}

// The recorder still writes its entries, but "built Lobby" and "loaded Lobby" are gone.
TEST_F(SceneManagerTest, ADisposedListenerHearsNothingMore) {
    listening->Dispose();
    scenes().LoadSceneAsync("Lobby");
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("Lobby.Awake", "Lobby.OnEnable"));
}

TEST(SceneManagerWithoutSource, LoadingIsAnErrorNamingTheMissingSource) {
    World world;
    try {
        world.GetSceneManager().LoadSceneAsync("Lobby");
        ADD_FAILURE() << "loaded without a source";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no scene source"), std::string::npos);
    }
    EXPECT_THAT(world.GetSceneManager().LoadedScenes(), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace engine

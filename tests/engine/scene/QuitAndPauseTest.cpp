/*
 * Checks which callbacks reach components, and in what order, when a world quits, pauses or is
 * destroyed. The recorders in the start scene and the loaded lobby write into one shared journal,
 * along with the scene listener, and each test compares that journal with the exact sequence it
 * expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

class QuitAndPauseTest : public testing::SceneFixture {
protected:
    // The start scene holds "App" and a disabled "Idle"; the lobby is loaded and started.
    QuitAndPauseTest() {
        GameObject& app = scenes().StartScene().CreateRoot("App");
        app.AddComponent<Recorder>(journal, "App", Phase::None);
        // Disabled only after it was added, so at quit it gets OnDestroy but neither
        // OnApplicationQuit nor OnDisable, and pausing skips it.
        app.AddComponent<Recorder>(journal, "Idle", Phase::None).SetEnabled(false);
        scenes().LoadSceneAsync("Lobby");
        // Two frames finish the load and the third runs the lobby's Start; the clear then keeps
        // start-up entries out of the tests.
        world.Step(3);
        journal.clear();
    }
};

TEST_F(QuitAndPauseTest, QuitRaisesQuitThenDisablesWhileServicesLiveThenUnloadsLastSceneFirst) {
    Recorder& app = *scenes().StartScene().GetRoot(0).GetComponent<Recorder>();
    // Set on App's recorder alone, so the scheduler line appears once, right after App's own
    // OnDisable entry.
    app.react = [&](const std::string& callback) {
        if (callback == "OnDisable")
            journal.push_back(CurrentScheduler() ? "scheduler alive" : "scheduler gone");
    };
    world.Quit();
    EXPECT_THAT(journal,
                ElementsAre("App.OnApplicationQuit", "Lobby.OnApplicationQuit", "App.OnDisable",
                            "scheduler alive", "Lobby.OnDisable", "unloading Lobby", "unloading Start",
                            "Lobby.OnDestroy", "App.OnDestroy", "Idle.OnDestroy"));
    // A second Quit raises no callback again, while stepping a world that has quit is an error.
    journal.clear();
    world.Quit();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world.HasQuit());
    EXPECT_THROW(world.Step(), std::logic_error);
}

TEST_F(QuitAndPauseTest, PauseReachesActiveEnabledComponentsOnceForEachChange) {
    world.Pause(true);
    world.Pause(true);
    world.Pause(false);
    EXPECT_THAT(journal, ElementsAre("App.Pause(True)", "Lobby.Pause(True)", "App.Pause(False)",
                                     "Lobby.Pause(False)"));
    EXPECT_FALSE(world.IsPaused());
}

// The journal stands outside the block because the world's destructor still writes to it.
TEST(WorldShutdown, AWorldThatEndsWithoutQuitStillRunsTheQuitSequence) {
    testing::Journal journal;
    {
        World world;
        world.GetSceneManager().StartScene().CreateRoot("App").AddComponent<Recorder>(journal, "App",
                                                                                      Phase::None);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("App.OnApplicationQuit", "App.OnDisable", "App.OnDestroy"));
}

}  // namespace
}  // namespace engine

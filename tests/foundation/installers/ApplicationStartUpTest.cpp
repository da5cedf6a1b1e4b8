/*
 * Boots the whole composition and checks the order and number of what happens at start-up, on the
 * way to the lobby, at battle start and end, and on quitting. Each test installs hooks on the
 * store, the loading screen or the bus that append to a journal or list, then boots, steps or
 * raises an event and compares the entries. When a hook is installed matters: set before Boot() it
 * hears the start-up, set later it hears only what follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data/PlayerDataJson.h"
#include "state-machines/Conditions/Condition.h"
#include "state-machines/Fsm/LogSink.h"
#include "tests/foundation/installers/BootFixture.h"

namespace Game::Scripts::Installers::Testing {
namespace {

using Infrastructure::Enum::LevelResultType;
using ::testing::ElementsAre;

// Keeps the order of LoadedScenes(), which the lobby road test compares as well as the names.
std::vector<std::string> LoadedSceneNames(engine::World& world) {
    std::vector<std::string> names;
    for (engine::Scene* scene : world.GetSceneManager().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

using ApplicationStartUp = BootFixture;

// The scene flow's hook starts the lobby road (its first load opens the loading screen), then the
// saved data's hook loads the record; both before the first frame.
TEST_F(ApplicationStartUp, initialise_hooks_run_in_binding_order_before_the_first_frame) {
    // Both hooks go in before Boot(), because the calls they record are made during it.
    onLoadingScreenOpens = [this] { journal.push_back("scene flow starts the lobby road"); };
    store.onRead = [this](const std::string& key) { journal.push_back("saved data reads " + key); };

    Boot();

    EXPECT_THAT(journal, ElementsAre("scene flow starts the lobby road", "saved data reads PlayerData"));
    // Boot() has run no frame, so both entries came from the initialise hooks.
    EXPECT_EQ(world.GetTime().FrameCount(), 0u);
}

TEST_F(ApplicationStartUp, a_debugging_condition_without_its_own_action_reports_to_the_engine_log) {
    Brisko::Fsm::SetLogSink(nullptr);  // the library's own default, as before any boot of this process
    // The sink was cleared just above, so only this boot can have led the condition's report to
    // the engine's log.
    Boot();

    const auto condition =
        Brisko::Conditions::Condition::Debug(Brisko::Conditions::Condition::False(), "enemy near");
    // The report is made when the condition is evaluated, so this check also produces the line
    // looked for below.
    EXPECT_FALSE(condition->IsTrue());

    EXPECT_TRUE(log.Contains("enemy near - False")) << ::testing::PrintToString(log.Lines());
}

TEST_F(ApplicationStartUp, the_lobby_road_loads_art_then_logic_and_is_announced_once_with_art_active) {
    Boot();
    std::vector<std::string> announced;
    // Boot() only starts the road; the announcement comes in a later step, so subscribing here is
    // early enough.
    const auto subscription = Bus().OnSceneLoaded().Subscribe([&](Infrastructure::SceneType road) {
        announced.push_back(
            std::string(road == Infrastructure::SceneType::Lobby ? "Lobby" : "AirDroneScene") + " with " +
            world.GetSceneManager().GetActiveScene().Name() + " active");
    });

    RunToLobby();
    // Sixty more frames give a second announcement the chance to show up as an extra entry.
    world.Step(60);

    EXPECT_THAT(announced, ElementsAre("Lobby with LobbyArt active"));
    // Art stands before tech, which shows the load order; the start scene stays loaded beside
    // them.
    EXPECT_THAT(LoadedSceneNames(world), ElementsAre("Start", "LobbyArt", "LobbyTech"));
    engine::Scene& lobbyTech = *world.GetSceneManager().FindScene("LobbyTech");
    ASSERT_NE(container.SceneScope(lobbyTech), nullptr);
    // The tech scene's scope is a child of the application's scope, and so can reach the
    // application services.
    EXPECT_EQ(container.SceneScope(lobbyTech)->Parent(), &Application());
}

// Scene flow counts the battle, saved data then saves the new count, then the timer resets; a
// subscriber of the bus after start-up hears it last.
TEST_F(ApplicationStartUp, one_battle_start_counts_then_saves_then_resets_the_timer) {
    Boot();
    RunToLobby();
    while (Timer().LevelTimeLength() < 2) world.Step();
    // Installed once the loop has brought the timer to 2, so earlier writes stay out of the
    // journal and the old reading can be told from a reset to 0.
    store.onWrite = [this](const std::string& key) {
        journal.push_back("saved " + key + " with RealLevel " +
                          std::to_string(Infrastructure::PlayerDataFromJson(store.GetString(key)).RealLevel) +
                          " while the timer reads " + std::to_string(Timer().LevelTimeLength()));
    };
    // Subscribed after boot, hence behind the services that subscribed in their initialise hooks.
    const auto subscription = Bus().OnGameStart().Subscribe([this] {
        journal.push_back("later subscriber sees RealLevel " + std::to_string(Data().Data().RealLevel) +
                          " and the timer at " + std::to_string(Timer().LevelTimeLength()));
    });

    Bus().OnGameStart().Execute();

    EXPECT_THAT(journal, ElementsAre("saved PlayerData with RealLevel 1 while the timer reads 2",
                                     "later subscriber sees RealLevel 1 and the timer at 0"));
}

// Saved data subscribed before analytics, so a lost battle's record is saved before its finish is sent.
TEST_F(ApplicationStartUp, one_battle_end_records_and_saves_the_result_before_analytics_reports_it) {
    Boot();
    RunToLobby();
    Bus().OnGameStart().Execute();
    // Counts afresh at each call, so the write hook sees how many finishes had been sent at the
    // moment of the save.
    const auto finishesSent = [this] {
        return std::count_if(
            analytics.Events().begin(), analytics.Events().end(),
            [](const engine::RecordedAnalyticsEvent& event) { return event.name == "level_finish"; });
    };
    // Set after the battle start, whose own save would otherwise be the first entry.
    store.onWrite = [&, this](const std::string& key) {
        journal.push_back(
            "saved " +
            std::string(Infrastructure::PlayerDataFromJson(store.GetString(key)).LastLevelResult ==
                                LevelResultType::Lose
                            ? "a loss"
                            : "no loss") +
            " after " + std::to_string(finishesSent()) + " finishes sent");
    };

    Bus().OnGameEnd().Execute(false);

    EXPECT_THAT(journal, ElementsAre("saved a loss after 0 finishes sent"));
    // Together with the 0 in the journal this puts the finish event after the save, and shows it
    // is sent once.
    EXPECT_EQ(finishesSent(), 1);
}

TEST_F(ApplicationStartUp, the_application_scope_ticks_the_level_timer_once_a_frame) {
    Boot();

    // At 60 frames a second 150 frames are 2.5 s, read as 2; 30 more make 3 s.
    world.Step(150);
    EXPECT_EQ(Timer().LevelTimeLength(), 2);
    world.Step(30);
    EXPECT_EQ(Timer().LevelTimeLength(), 3);
}

TEST_F(ApplicationStartUp, the_start_scene_sets_the_target_frame_rate_to_60_when_it_starts) {
    // A value other than 60, so that the 60 at the end can only have been set by the start scene.
    application.SetTargetFrameRate(30);

    Boot();
    // Boot() alone leaves the rate as it was; the first step changes it.
    EXPECT_EQ(application.TargetFrameRate(), 30);
    world.Step();

    EXPECT_EQ(application.TargetFrameRate(), 60);
}

struct QuitCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool battleRunning;
    // The result expected in each of the two saves on quitting.
    LevelResultType stored;
};

class ApplicationQuit : public BootFixture, public ::testing::WithParamInterface<QuitCase> {};

// The quit event records the result and saves, then the application scope's teardown saves again.
TEST_P(ApplicationQuit, saves_the_record_with_game_closed_only_while_a_battle_runs) {
    Boot();
    RunToLobby();
    if (GetParam().battleRunning) Bus().OnGameStart().Execute();
    std::vector<LevelResultType> saved;
    // Installed after the optional battle start, so the list holds only the saves made by Quit().
    store.onWrite = [&](const std::string& key) {
        saved.push_back(Infrastructure::PlayerDataFromJson(store.GetString(key)).LastLevelResult);
    };

    world.Quit();

    // Exactly two saves with the same result: the teardown's save must not replace what the quit
    // event recorded.
    EXPECT_THAT(saved, ElementsAre(GetParam().stored, GetParam().stored));
    EXPECT_TRUE(log.Contains("[PlayerDataController] Game close"));
}

INSTANTIATE_TEST_SUITE_P(InLobbyAndInBattle, ApplicationQuit,
                         ::testing::Values(QuitCase{"in_the_lobby", false, LevelResultType::None},
                                           QuitCase{"during_a_battle", true, LevelResultType::GameClosed}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Game::Scripts::Installers::Testing

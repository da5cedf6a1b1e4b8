/*
 * Drives the scene controller through its lobby, battle, override and debug roads over scenes
 * written in code. A test asks for a road, steps the world with RunRoad until the bus announces
 * it, then compares the journal, the loaded scenes and the mission flags. Most battle tests first
 * call InLobby, which finishes the lobby road and clears the journal, so that only the road under
 * test is left in it. The remaining tests cover requests made during or right after a road, and
 * the count of battle starts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/foundation/scenes/SceneFlowFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Testing::Journal;

class SceneRoads : public Testing::SceneFlowFixture {};

TEST_F(SceneRoads, initialise_starts_the_lobby_road_with_the_art_scene_active_and_announces_it_after_both) {
    int loadingOpens = 0;
    // The subscription is declared after the counter it captures by reference, so it is released
    // first.
    const auto subscription = loading->OnScreenOpenStart().Subscribe([&] { ++loadingOpens; });

    controller.Initialize();
    // Initialize only starts the road: no scene may finish loading before the world steps.
    EXPECT_TRUE(journal.empty());
    RunRoad();

    const Journal expected{"loaded LobbyArt", "loaded LobbyTech", "OnSceneLoaded Lobby, active LobbyArt"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(controller.SceneName(), "LobbyArt");
    // The loading screen opens once for each of the two lobby scenes, not once for the road.
    EXPECT_EQ(loadingOpens, 2);
}

TEST_F(SceneRoads, battle_road_unloads_the_lobby_then_loads_the_levels_environment_and_gameplay) {
    InLobby();
    // Level 5 is the one level of the fixture set up as a night attack, so both flags differ from
    // those of the other levels. It is still inside the list of seven, hence no draw, and its loop
    // is 1.
    data.record.Level = 5;

    controller.MoveToBattle();
    RunRoad();

    const Journal expected{"unloading LobbyArt", "unloading LobbyTech", "loaded Env5", "loaded Gm5",
                           "OnSceneLoaded AirDroneScene, active Env5"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(LoadedRoad(), (std::vector<std::string>{"Env5", "Gm5"}));
    EXPECT_EQ(controller.SceneName(), "Env5");
    EXPECT_FALSE(controller.IsDefender());
    EXPECT_TRUE(controller.IsNight());
    EXPECT_FALSE(controller.IsRandomLevel());
    EXPECT_EQ(controller.LevelLoop(), 1);
    EXPECT_TRUE(draw.ranges.empty());
}

TEST_F(SceneRoads, lobby_road_unloads_the_battle_and_makes_the_art_scene_active_again) {
    InLobby();
    controller.MoveToBattle();
    RunRoad();
    journal.clear();

    controller.MoveToLobby();
    RunRoad();

    const Journal expected{"unloading Env0", "unloading Gm0", "loaded LobbyArt", "loaded LobbyTech",
                           "OnSceneLoaded Lobby, active LobbyArt"};
    EXPECT_EQ(journal, expected);
}

// The two draws are independent and come in the order environment, gameplay. Level 12 of 7 asks
// for {0, 3} twice; the values 2 and 0 give entries 4 + 2 and 4 + 0, so Env6 is paired with Gm4.
// Drawing in the other order would load Env4 with Gm6. The loop is 1 + 8 / 3 = 3.
TEST_F(SceneRoads, a_random_level_draws_its_gameplay_scene_apart_once_the_environment_has_loaded) {
    InLobby();
    data.record.Level = 12;
    draw.values = {2, 0};

    controller.MoveToBattle();
    // Just the environment has been drawn at this point; the gameplay draw waits until RunRoad has
    // stepped the load.
    EXPECT_EQ(draw.ranges.size(), 1u);
    RunRoad();

    EXPECT_EQ(LoadedRoad(), (std::vector<std::string>{"Env6", "Gm4"}));
    EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));
    EXPECT_TRUE(controller.IsRandomLevel());
    EXPECT_EQ(controller.LevelLoop(), 3);
}

// With the override switch the gameplay scene is the override one; the environment is the override
// one too unless that is empty, and only an environment chosen by the level changes the mission flags.
struct OverrideCase {
    // The road is listed in load order, environment first, so its front is also the scene expected
    // to be active.
    std::string overrideEnvironmentScene;
    std::vector<std::string> road;
    bool isDefender;
};

class OverrideRoads : public Testing::SceneFlowFixture, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(OverrideRoads, an_override_battle_road_loads_the_override_scenes) {
    // The config is changed after the fixture has constructed the controller, but before InLobby
    // starts the first road.
    config.isOverride = true;
    config.overrideEnvironmentScene = GetParam().overrideEnvironmentScene;
    InLobby();
    data.record.Level = 5;

    controller.MoveToBattle();
    RunRoad();

    EXPECT_EQ(LoadedRoad(), GetParam().road);
    EXPECT_EQ(journal.back(), "OnSceneLoaded AirDroneScene, active " + GetParam().road.front());
    EXPECT_EQ(controller.IsDefender(), GetParam().isDefender);
    EXPECT_EQ(controller.IsNight(), !GetParam().isDefender);
}

// Level 5 is set in both rows. With "OverrideEnv" its environment is not used, so the flags stay
// at a day defence; with an empty name Env5 is chosen by the level and brings in the night attack.
INSTANTIATE_TEST_SUITE_P(EnvironmentScene, OverrideRoads,
                         ::testing::Values(OverrideCase{"OverrideEnv", {"OverrideEnv", "OverrideGm"}, true},
                                           OverrideCase{"", {"Env5", "OverrideGm"}, false}));

TEST_F(SceneRoads, the_debug_road_loads_the_given_scenes_and_keeps_the_last_levels_mission_flags) {
    InLobby();
    // The gameplay scene is the first argument and the environment the second, the reverse of the
    // load order that LoadedRoad returns.
    controller.MoveToBattle("Gm1", "Env1");
    RunRoad();
    EXPECT_EQ(LoadedRoad(), (std::vector<std::string>{"Env1", "Gm1"}));
    EXPECT_TRUE(controller.IsDefender());
    EXPECT_FALSE(controller.IsNight());

    // An ordinary battle on level 5 sets the flags to a night attack. They must survive the lobby
    // road and the debug road to Env2, although the config lists Env2 as a day defence.
    data.record.Level = 5;
    controller.MoveToBattle();
    RunRoad();
    controller.MoveToLobby();
    RunRoad();
    controller.MoveToBattle("Gm2", "Env2");
    RunRoad();

    EXPECT_EQ(journal.back(), "OnSceneLoaded AirDroneScene, active Env2");
    EXPECT_FALSE(controller.IsDefender());
    EXPECT_TRUE(controller.IsNight());
}

TEST_F(SceneRoads, a_road_may_start_from_the_announcement_of_the_last_one) {
    // RestartLevel runs inside the lobby's announcement. A controller that still counted the lobby
    // road as loading at that moment would log a refusal and never reach the battle.
    const auto subscription = levelEvents.OnSceneLoaded().Subscribe([this](SceneType road) {
        if (road == SceneType::Lobby) controller.RestartLevel();
    });

    controller.Initialize();
    RunRoad();
    // The first RunRoad ends at the lobby's announcement; this one waits for the battle that the
    // subscriber started.
    RunRoad();

    EXPECT_EQ(LoadedRoad(), (std::vector<std::string>{"Env0", "Gm0"}));
    EXPECT_FALSE(log.Contains("refused"));
}

TEST_F(SceneRoads, a_new_road_while_one_is_loading_is_refused_with_an_error) {
    controller.Initialize();
    // One step leaves the LobbyArt load unfinished, so the three requests below all meet a busy
    // controller. Each logs one line and is dropped rather than queued, which is why a single
    // announcement follows.
    world.Step();

    controller.MoveToBattle();
    controller.MoveToBattle("Gm1", "Env1");
    controller.MoveToLobby();
    RunRoad();

    EXPECT_EQ(log.Lines().size(), 3u) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("MoveToBattle refused while scene 'LobbyArt' is still loading"));
    EXPECT_EQ(LoadedRoad(), (std::vector<std::string>{"LobbyArt", "LobbyTech"}));
    EXPECT_EQ(Announcements(), 1u);
}

TEST_F(SceneRoads, every_battle_start_counts_in_real_level_until_the_service_is_disposed) {
    controller.Initialize();
    levelEvents.OnGameStart().Execute();
    levelEvents.OnGameStart().Execute();
    EXPECT_EQ(data.record.RealLevel, 2);

    controller.Dispose();
    levelEvents.OnGameStart().Execute();

    EXPECT_EQ(data.record.RealLevel, 2);
}

TEST_F(SceneRoads, a_real_level_at_the_top_of_the_range_stays_there) {
    // Starting one below the maximum lets the first start reach it, and the second must leave it
    // there: a plain increment would overflow a signed int, which is undefined behaviour.
    data.record.RealLevel = std::numeric_limits<int>::max() - 1;
    controller.Initialize();
    levelEvents.OnGameStart().Execute();
    levelEvents.OnGameStart().Execute();
    EXPECT_EQ(data.record.RealLevel, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

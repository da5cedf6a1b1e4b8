#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/IApplication.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/ILevelTimer.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "services/analytics/IAnalyticsController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Json = nlohmann::ordered_json;
using Scripts::Infrastructure::WaveData;

constexpr const char* progressionKey = "LevelProgression";

// Sent to the background and back twice, then to the background for good before the quit.
constexpr std::uint64_t firstPauseFrame = 900;
constexpr std::uint64_t firstResumeFrame = 960;
constexpr std::uint64_t lastPauseFrame = 1020;
constexpr const char* pauseScript = R"({"frame": 900, "pause": true}
{"frame": 960, "resume": true}
{"frame": 1020, "pause": true}
)";

// What the dashboards receive: each event line of analytics.jsonl (flush lines left out).
struct DeliveredEvent {
    std::string name;
    Json params;
};

class AnalyticsScenario : public ScenarioFixture {
protected:
    std::vector<DeliveredEvent> Events() const {
        std::vector<DeliveredEvent> events;
        if (!std::filesystem::exists(DataDirectory() / "analytics.jsonl")) return events;
        std::istringstream lines(engine::testing::ReadWholeFile(DataDirectory() / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::parse(line);
            // The first lobby's tutorial steps are the lobby tutorial's own tests' subject.
            const bool lobbyTutorialStep = entry.value("event", "").starts_with("tutorial_") &&
                                           entry["params"].value("step", "").starts_with("lobby_");
            if (entry.contains("event") && !lobbyTutorialStep)
                events.push_back({entry["event"], entry["params"]});
        }
        return events;
    }

    // The events of the battle itself: a new player's tutorial reports its steps besides them.
    static std::vector<DeliveredEvent> WithoutTutorialSteps(std::vector<DeliveredEvent> events) {
        std::erase_if(events,
                      [](const DeliveredEvent& event) { return event.name.rfind("tutorial_", 0) == 0; });
        return events;
    }

    static std::vector<std::string> Keys(const Json& params) {
        std::vector<std::string> keys;
        for (const auto& item : params.items()) keys.push_back(item.key());
        return keys;
    }

    std::string Record() const {
        const Json store = Store();
        return store.contains(progressionKey) ? store[progressionKey].get<std::string>() : std::string();
    }

    static void StepTo(engine::World& world, std::uint64_t frame) {
        while (world.GetTime().FrameCount() < frame) world.Step();
    }
};

// An ad-mediation account, so the local ad SDK loads and shows rewarded ads.
std::string AdAccounts() {
    return R"({"adSdkKey": ")" + std::string(86, 'k') + R"(", "rewardedAdUnitId": "0123456789abcdef"})";
}

// Every event of the catalogue through play on the real content: a lobby visit at the fourth level that
// buys a drone with money and unlocks a gun with an ad, a battle won in its first wave and lost in its
// second, a second battle quit in its first wave, and the next start.
class AnalyticsCatalogue : public AnalyticsScenario {
protected:
    // A scripted finger drags the shelf item of the id onto the drop zone, starting two frames from now.
    void DragOntoTheZone(int id) {
        const std::uint64_t at = game->GetWorld().GetTime().FrameCount() + 2;
        game->GetInput().AddSource(engine::ScriptedInputSource::FromText(
            "{\"frame\": " + std::to_string(at) + ", \"drag\": {\"from\": \"Shelf/Item" + std::to_string(id) +
                "\", \"to\": \"DropZone\", \"frames\": 20}}\n",
            "drag.jsonl"));
        game->GetWorld().Step(40);
    }

    // The battle's units and buildings stand still without their minds; only the test kills.
    void ToBattle() {
        ASSERT_LT(StepUntilRoads(*game, 1, 400), 400) << ::testing::PrintToString(log.Lines());
        environment = game->GetWorld().GetSceneManager().FindScene(Scenes().SceneName());
        ASSERT_NE(environment, nullptr);
        for (engine::GameObject* root : environment->Roots()) {
            for (auto* mind : root->GetComponentsInChildren<Scripts::Units::HumanoidBehavior>(true))
                engine::Destroy(*mind);
        }
        bool started = false;
        auto watch = Bus().OnGameStart().Subscribe([&started] { started = true; });
        for (int frame = 0; frame < 60 && !started; ++frame) game->GetWorld().Step();
        watch->Dispose();
        ASSERT_TRUE(started) << ::testing::PrintToString(log.Lines());
        game->GetWorld().Step();
    }
    void KillAll(Scripts::Units::Team team) {
        for (engine::GameObject* root : environment->Roots()) {
            for (auto* unit : root->GetComponentsInChildren<Scripts::Units::UnitController>(true)) {
                if (unit->Team() == team && !unit->IsDead() && unit->GetGameObject().ActiveInHierarchy())
                    unit->GetDamage({}, unit->HP() + 1.0f, false);
            }
            for (auto* building :
                 root->GetComponentsInChildren<Scripts::Building::BuildingController>(true)) {
                if (building->Team() == team && !building->IsDead() &&
                    building->GetGameObject().ActiveInHierarchy())
                    building->GetDamage({}, building->HP() + 1.0f, false);
            }
        }
    }
    void Seconds(double seconds) {
        engine::World& world = game->GetWorld();
        const double until = world.GetTime().TimeSinceStart() + seconds;
        while (world.GetTime().TimeSinceStart() < until) world.Step();
    }

    engine::di::Scope& Application() { return ApplicationScope(*game); }
    Scripts::Infrastructure::ISceneController& Scenes() {
        return Application().Resolve<Scripts::Infrastructure::ISceneController>();
    }
    Scripts::Infrastructure::LevelEvents& Bus() {
        return Application().Resolve<Scripts::Infrastructure::LevelEvents>();
    }
    int Time() { return Application().Resolve<Scripts::Infrastructure::ILevelTimer>().LevelTimeLength(); }

    std::unique_ptr<dronegame::GameWorld> game;
    const engine::Scene* environment = nullptr;
};

// The level rows every level event starts with.
Json LevelRows(int number, const std::string& name, int count) {
    return Json{{"level_number", number}, {"level_name", name},    {"level_count", count},
                {"level_diff", "common"}, {"level_loop", 0},       {"level_random", false},
                {"level_type", "common"}, {"game_mode", "classic"}};
}
Json LevelStart(int number, const std::string& name, int count) {
    Json params = LevelRows(number, name, count);
    params["mission_type"] = "defend";
    return params;
}
Json LevelFinish(int number, const std::string& name, int count, const std::string& result, int progress,
                 int time) {
    Json params = LevelRows(number, name, count);
    params["result"] = result;
    params["progress"] = progress;
    params["time"] = time;
    params["mission_type"] = "attack";
    params["continue"] = 0;
    return params;
}
Json Ad(const std::string& placement, const std::string& result, bool connected) {
    return Json{{"ad_type", "rewarded"},
                {"placement", placement},
                {"result", result},
                {"connection", connected ? "true" : "false"}};
}

// The ad rows, then the level's without a wave in its name.
Json AdWatch(const std::string& placement, const std::string& result, bool connected, int number,
             const std::string& scene, int count) {
    Json params = Ad(placement, result, connected);
    params["level_number"] = number;
    params["level_name"] = scene;
    params["level_count"] = count;
    params["level_diff"] = "common";
    params["level_loop"] = 0;
    params["level_random"] = false;
    params["level_type"] = "common";
    return params;
}

TEST_F(AnalyticsCatalogue, every_event_reaches_the_file_with_its_keys_in_order_and_its_values) {
    // A player at the fourth level is past the in-battle tutorial; its steps are sent below as it sends them.
    SeedFinishedTutorial();
    std::filesystem::create_directories(DataDirectory());
    engine::testing::WriteWholeFile(DataDirectory() / "sdk-accounts.json", AdAccounts());
    constexpr int level = 3;  // the fourth level: the second drone and the third gun are open
    constexpr const char* gunPlacement = "Rw_MachineGun_storm_rifle";
    std::string scene;
    std::string mission;
    bool connected = false;
    int wonAt = 0;
    int lostAt = 0;
    int quitAt = 0;
    {
        game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        auto& data = Application().Resolve<Scripts::Infrastructure::IPlayerDataController>();
        const auto& levels = Application().Resolve<Configs::SceneConfig>();
        scene = levels.environmentLevels.at(level).sceneName;
        mission = levels.environmentLevels.at(level).isAttack ? "attack" : "defend";
        connected = Application().Resolve<engine::IApplication>().IsInternetReachable();
        data.Data().Level = level;
        data.Data().Money = 1000;
        Scenes().MoveToLobby();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        game->GetWorld().Step(60);

        DragOntoTheZone(1);  // 900 of money
        game->GetWorld().Step(80);
        DragOntoTheZone(2);          // a rewarded gun: its ad is watched to the end a second later
        game->GetWorld().Step(150);  // the gun is chosen by the watched ad; the rockets follow
        DragOntoTheZone(0);
        EXPECT_EQ(data.Data().Money, 100) << ::testing::PrintToString(log.Lines());

        ASSERT_NO_FATAL_FAILURE(ToBattle());
        ASSERT_EQ(Scenes().SceneName(), scene);
        KillAll(Scripts::Units::Team::Enemies);
        wonAt = Time();
        Seconds(6.5);  // the countdown and the next wave
        // The special rocket has no weapon yet: the HUD's switch stands for its use.
        Application().Resolve<UI::DroneGameplayScreen>().OnSwitchDroneWeaponType().Execute(
            Scripts::Drone::DroneWeaponType::SpecialRocket);
        // A tutorial step, as the in-battle tutorial reports it.
        auto& analytics = Application().Resolve<IAnalyticsController>();
        analytics.TutorialStartEvent("Tutorial_Level_1_Game_Step_RocketSwitch");
        analytics.TutorialEndEvent("Tutorial_Level_1_Game_Step_RocketSwitch");
        KillAll(Scripts::Units::Team::Player);
        lostAt = Time();
        Bus().OnGameEnd().Execute(false);  // a second loss signal sends nothing

        Scenes().MoveToBattle();
        ASSERT_NO_FATAL_FAILURE(ToBattle());
        Seconds(2.0);
        quitAt = Time();
        game->Quit();
        game.reset();
    }
    {
        game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        game->Quit();
        game.reset();
    }

    const std::string wave1 = scene + "_1_" + mission;
    const std::string wave2 = scene + "_2_" + mission;
    Json closedByRecord = LevelFinish(4, wave1, 2, "game_closed", 0, quitAt);
    for (auto& [key, value] : closedByRecord.items()) {
        if (value.is_number()) value = std::to_string(value.get<int>());
        if (value.is_boolean()) value = value.get<bool>() ? "True" : "False";
    }
    const std::vector<DeliveredEvent> expected{
        {"game_item_unlock", Json{{"item_type", "Drone_soft"}, {"item_level", 1}, {"level_count", 0}}},
        {"video_ads_available", Ad(gunPlacement, "success", connected)},
        {"video_ads_started", Ad(gunPlacement, "start", connected)},
        {"video_ads_watch", AdWatch(gunPlacement, "watched", connected, 4, "LobbyArt", 0)},
        {"game_item_unlock", Json{{"item_type", "Machinegun_reward"}, {"item_level", 2}, {"level_count", 0}}},
        {"level_start", LevelStart(4, wave1, 1)},
        {"level_finish", LevelFinish(4, wave1, 1, "win", 1, wonAt)},
        {"level_start", LevelStart(4, wave2, 1)},
        {"special_drone",
         Json{{"level_number", 4}, {"level_name", scene}, {"level_count", 1}, {"level_loop", 0}}},
        {"tutorial_start", Json{{"step", "Tutorial_Level_1_Game_Step_RocketSwitch"}}},
        {"tutorial_end", Json{{"step", "Tutorial_Level_1_Game_Step_RocketSwitch"}}},
        {"level_finish", LevelFinish(4, wave2, 1, "lose", 0, lostAt)},
        {"level_start", LevelStart(4, wave1, 2)},
        // The next start: the saved record's closed battle, then the interrupted-game record's.
        // named by the scene flow as it stands at start-up: the lobby road, no level chosen (defend)
        {"level_finish", LevelFinish(4, "LobbyArt_1_defend", 2, "gameclosed", 0, 0)},
        {"level_finish", closedByRecord},
    };
    const std::vector<DeliveredEvent> delivered = Events();
    std::vector<std::string> names;
    for (const DeliveredEvent& event : delivered) names.push_back(event.name);
    std::vector<std::string> expectedNames;
    for (const DeliveredEvent& event : expected) expectedNames.push_back(event.name);
    ASSERT_EQ(names, expectedNames);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "event " << i << ": " << expected[i].name);
        EXPECT_EQ(Keys(delivered[i].params), Keys(expected[i].params));
        EXPECT_EQ(delivered[i].params.dump(), expected[i].params.dump());
    }
    // isDebug is off in the content: only the random-level line of each level start is logged.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "RandomLevel: False"), 3);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("Event ", 0) == 0; }),
              0);
}

// The battle flow starts the battle and its first wave by itself; the level, the scene and the counters
// are the real services' answers.
TEST_F(AnalyticsScenario, a_battle_paused_and_quit_reports_its_start_and_twice_its_end_at_the_next_start) {
    const std::filesystem::path input = temporary.Path() / "pause.jsonl";
    engine::testing::WriteWholeFile(input, pauseScript);
    options.inputFile = input;
    // The wave's level name: the scene, the wave number, the mission word.
    std::string sceneName;
    {
        const auto game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::di::Scope& application = ApplicationScope(*game);
        auto& scenes = application.Resolve<Scripts::Infrastructure::ISceneController>();
        auto& events = application.Resolve<Scripts::Infrastructure::LevelEvents>();
        scenes.MoveToBattle();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::World& world = game->GetWorld();
        ASSERT_LT(world.GetTime().FrameCount(), firstPauseFrame - 60);
        sceneName = scenes.SceneName() + (scenes.IsDefender() ? "_1_defend" : "_1_attack");
        bool started = false;
        auto startWatch = events.OnGameStart().Subscribe([&started] { started = true; });
        for (int frame = 0; frame < 30 && !started; ++frame) world.Step();
        ASSERT_TRUE(started) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(Record(), "") << "nothing is stored before a pause";

        StepTo(world, firstPauseFrame + 1);
        const std::string paused = Record();
        ASSERT_FALSE(paused.empty()) << ::testing::PrintToString(log.Lines());
        const Json record = Json::parse(paused);
        EXPECT_EQ(record.dump(), paused) << "compact JSON";
        ASSERT_EQ(record["rows"].size(), 13u);
        std::vector<std::string> keys;
        for (const Json& row : record["rows"]) {
            EXPECT_EQ(Keys(row), (std::vector<std::string>{"key", "value"}));
            EXPECT_TRUE(row["value"].is_string()) << row.dump();
            keys.push_back(row["key"]);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_count", "level_diff",
                                                  "level_loop", "level_random", "level_type", "game_mode",
                                                  "result", "progress", "time", "mission_type", "continue"}));
        EXPECT_EQ(record["rows"][1]["value"], sceneName);
        EXPECT_EQ(record["rows"][5]["value"], "False");
        EXPECT_EQ(record["rows"][8]["value"], "game_closed");

        StepTo(world, firstResumeFrame + 1);
        EXPECT_EQ(Record(), "") << "a resume deletes the record";
        StepTo(world, lastPauseFrame + 1);
        EXPECT_FALSE(Record().empty());
        game->Quit();
    }
    EXPECT_FALSE(Record().empty()) << "the quit mid-battle keeps it";

    const std::vector<DeliveredEvent> firstRun = WithoutTutorialSteps(Events());
    ASSERT_EQ(firstRun.size(), 1u);
    EXPECT_EQ(firstRun[0].name, "level_start");
    EXPECT_EQ(
        Keys(firstRun[0].params),
        (std::vector<std::string>{"level_number", "level_name", "level_count", "level_diff", "level_loop",
                                  "level_random", "level_type", "game_mode", "mission_type"}));
    EXPECT_EQ(firstRun[0].params.dump(), Json({{"level_number", 1},
                                               {"level_name", sceneName},
                                               {"level_count", 1},
                                               {"level_diff", "common"},
                                               {"level_loop", 0},
                                               {"level_random", false},
                                               {"level_type", "common"},
                                               {"game_mode", "classic"},
                                               {"mission_type", "defend"}})
                                             .dump());
    EXPECT_TRUE(log.Contains("RandomLevel: False"));

    // The next start: the saved record's closed battle, then the stored one, and the key is gone.
    options.inputFile.reset();
    {
        const auto game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        game->Quit();
    }
    const std::vector<DeliveredEvent> both = WithoutTutorialSteps(Events());
    ASSERT_EQ(both.size(), 3u);
    const Json& closed = both[1].params;
    const Json& stored = both[2].params;
    EXPECT_EQ(both[1].name, "level_finish");
    EXPECT_EQ(both[2].name, "level_finish");
    EXPECT_EQ(closed["result"], "gameclosed");
    EXPECT_EQ(closed["progress"], 0);
    EXPECT_EQ(Keys(closed),
              (std::vector<std::string>{"level_number", "level_name", "level_count", "level_diff",
                                        "level_loop", "level_random", "level_type", "game_mode", "result",
                                        "progress", "time", "mission_type", "continue"}));
    EXPECT_EQ(closed["mission_type"], "attack");
    EXPECT_EQ(stored["result"], "game_closed");
    EXPECT_EQ(stored["level_number"], "1") << "the stored values arrive as texts";
    EXPECT_EQ(stored["level_random"], "False");
    EXPECT_EQ(stored["level_name"], sceneName);
    EXPECT_EQ(Record(), "");
}

TEST_F(AnalyticsScenario, a_pause_in_the_lobby_stores_nothing_and_an_unreadable_record_is_dropped) {
    engine::testing::WriteWholeFile(temporary.Path() / "pause.jsonl", R"({"frame": 5, "pause": true}
{"frame": 200, "resume": true}
{"frame": 210, "pause": true}
)");
    options.inputFile = temporary.Path() / "pause.jsonl";
    ASSERT_EQ(Run(240), 0);
    EXPECT_EQ(Record(), "");

    Json store = Store();
    store[progressionKey] = R"({"rows":[{"key":"level_number"}]})";
    WriteStore(store);
    options.inputFile.reset();
    log.Clear();
    ASSERT_EQ(Run(30), 0);
    EXPECT_EQ(Record(), "");
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("LevelProgression") != std::string::npos; }),
              1);
    for (const DeliveredEvent& event : Events()) EXPECT_NE(event.name, "level_finish");
}

// The first level won wave by wave: each wave reports its start and one win, numbered in its name, and
// the won game's end sends nothing more.
TEST_F(AnalyticsCatalogue, a_level_won_wave_by_wave_reports_each_wave_once_and_nothing_at_its_end) {
    SeedFinishedTutorial();
    game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    Scenes().MoveToBattle();
    ASSERT_NO_FATAL_FAILURE(ToBattle());
    const std::string scene = Scenes().SceneName();
    const std::string mission = Scenes().IsDefender() ? "defend" : "attack";
    const Scripts::Infrastructure::WavesController* waves = nullptr;
    for (engine::GameObject* root : environment->Roots()) {
        if (auto* found = root->GetComponentInChildren<Scripts::Infrastructure::WavesController>(true))
            waves = found;
    }
    ASSERT_NE(waves, nullptr);
    const int count = static_cast<int>(waves->Waves().size());
    ASSERT_GE(count, 2);
    bool won = false;
    auto watch = Bus().OnGameEnd().Subscribe([&won](bool isWin) { won = isWin; });
    std::vector<int> wonAt;
    for (int wave = 0; wave < count; ++wave) {
        KillAll(Scripts::Units::Team::Enemies);
        wonAt.push_back(Time());
        Seconds(6.5);
    }
    watch->Dispose();
    ASSERT_TRUE(won) << ::testing::PrintToString(log.Lines());
    game->Quit();

    std::vector<DeliveredEvent> expected;
    for (int wave = 0; wave < count; ++wave) {
        const std::string name = scene + "_" + std::to_string(wave + 1) + "_" + mission;
        expected.push_back({"level_start", LevelStart(1, name, 1)});
        expected.push_back({"level_finish", LevelFinish(1, name, 1, "win", 1, wonAt[wave])});
    }
    const std::vector<DeliveredEvent> delivered = Events();
    ASSERT_EQ(delivered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(delivered[i].name, expected[i].name) << i;
        EXPECT_EQ(delivered[i].params.dump(), expected[i].params.dump()) << i;
    }
}

// A record saved as closed in the fifth wave reports it once at start-up, and the guard it sets holds
// off a wave end that comes before any wave start.
TEST_F(AnalyticsCatalogue, a_game_closed_in_its_fifth_wave_is_reported_once_at_start_up) {
    ASSERT_EQ(Run(5), 0);
    Json store = Store();
    Json record = Json::parse(store["PlayerData"].get<std::string>());
    record["LastLevelResult"] = 3;  // closed in battle
    record["LastWaveData"] = Json{{"Index", 4}, {"LevelType", "attack"}};
    store["PlayerData"] = record.dump();
    WriteStore(store);

    game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    Bus().OnWaveEnd().Execute({4, "attack"});
    game->Quit();
    const std::vector<DeliveredEvent> delivered = Events();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].params.dump(), LevelFinish(1, "LobbyArt_5_defend", 0, "gameclosed", 0, 0).dump());
}

}  // namespace
}  // namespace Game::Scenarios::Testing

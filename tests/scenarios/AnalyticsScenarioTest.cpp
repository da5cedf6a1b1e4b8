#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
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
            const bool tutorialStep = entry.value("event", "").starts_with("tutorial_");
            if (entry.contains("event") && !tutorialStep) events.push_back({entry["event"], entry["params"]});
        }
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

    const std::vector<DeliveredEvent> firstRun = Events();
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
    const std::vector<DeliveredEvent> both = Events();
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

}  // namespace
}  // namespace Game::Scenarios::Testing

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/bot/PlayerBot.h"

namespace Game::Scenarios::Testing {
namespace {

// The game from a fresh record, played by the bot through input only; the bus is journalled.
class BotGame : public ScenarioFixture {
protected:
    void Start(BotPolicy policy = {}) {
        game = Boot();
        bot = &game->GetInput().AddSource(std::make_unique<PlayerBot>(*game, policy));
        auto& events = ApplicationScope(*game).Resolve<Scripts::Infrastructure::LevelEvents>();
        subscriptions.push_back(events.OnGameStart().Subscribe([this] { journal.push_back("start"); }));
        subscriptions.push_back(
            events.OnGameEnd().Subscribe([this](bool won) { journal.push_back(won ? "won" : "lost"); }));
    }

    // Steps until the journal holds `count` results, at most `frameLimit` frames; the frames run.
    int PlayBattles(int count, int frameLimit) {
        int frames = 0;
        while (Results() < count && frames < frameLimit) {
            game->GetWorld().Step();
            ++frames;
        }
        return frames;
    }
    // Steps until `done` holds, at most `frameLimit` frames; the frames run.
    int StepUntil(const std::function<bool()>& done, int frameLimit) {
        int frames = 0;
        while (!done() && frames < frameLimit) {
            game->GetWorld().Step();
            ++frames;
        }
        return frames;
    }
    int Results() const {
        return static_cast<int>(std::count_if(
            journal.begin(), journal.end(), [](const std::string& e) { return e == "won" || e == "lost"; }));
    }
    Scripts::Infrastructure::PlayerData& Record() {
        return ApplicationScope(*game).Resolve<Scripts::Infrastructure::IPlayerDataController>().Data();
    }

    std::unique_ptr<dronegame::GameWorld> game;
    PlayerBot* bot = nullptr;
    std::vector<std::string> journal;
    std::vector<engine::DisposablePtr> subscriptions;
};

TEST_F(BotGame, a_fresh_record_wins_the_first_battle_and_comes_back_for_the_next) {
    Start();
    const int frames = PlayBattles(1, 60 * 60 * 5);
    ASSERT_EQ(journal, (std::vector<std::string>{"start", "won"})) << "after " << frames << " frames\n"
                                                                   << ::testing::PrintToString(log.Lines());
    EXPECT_GE(bot->Counters().lobbyDrags, 3);
    const int back = StepUntil([this] { return journal.size() >= 3; }, 60 * 60);
    EXPECT_EQ(journal.back(), "start")
        << "the next battle starts after the lobby's choices, " << back << " frames later";
    EXPECT_EQ(Record().Level, 1);
}

// A new player's first battles as a player plays them: the lobby's choices, the tutorial's stages (the
// gun and the rocket in the first battle, the zoom and the kamikaze in the second, the night view in the
// third), waves, wins and their rewards, and a gun bought with the money won.
TEST_F(BotGame, a_new_player_plays_the_tutorial_battles_buys_a_gun_and_reaches_the_next_level) {
    Start();
    // Each battle, then the lobby's choices up to the next battle's start.
    const auto playBattle = [this](int battle) {
        const int frames = PlayBattles(battle, 60 * 60 * 10);
        StepUntil([&] { return static_cast<int>(journal.size()) >= 2 * battle + 1; }, 60 * 60);
        return frames;
    };
    playBattle(1);
    ASSERT_EQ(journal, (std::vector<std::string>{"start", "won", "start"}))
        << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(Record().tutorialStage, 2) << "the gun and the rocket stages both run in the first battle";
    playBattle(2);
    EXPECT_EQ(Record().tutorialStage, 3);
    EXPECT_GE(bot->Counters().specialRocketLaunches, 1) << "the kamikaze stage asks for the special rocket";
    EXPECT_EQ(game->GetWorld().GetTime().TimeScale(), 1.0f);
    playBattle(3);
    EXPECT_TRUE(Record().isTutorialDone);
    ASSERT_EQ(journal, (std::vector<std::string>{"start", "won", "start", "won", "start", "won", "start"}));
    EXPECT_EQ(Record().Level, 3);

    // The money of three wins buys the second gun at the next visit, and the next level is played with it.
    const int money = Record().Money;
    ASSERT_GE(money, 600);
    bot->SetPolicy(BotPolicy{.shelfItems = {0, 1, 0}});
    playBattle(4);
    ASSERT_EQ(journal.size(), 9u) << ::testing::PrintToString(journal);
    EXPECT_EQ(journal[7], "won");
    StepUntil([this] { return journal.size() >= 9; }, 60 * 60);
    EXPECT_EQ(Record().CurrentMachineGunID, 1);
    EXPECT_EQ(Record().Level, 4);

    std::vector<std::string> steps;
    std::istringstream lines(engine::testing::ReadWholeFile(DataDirectory() / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::ordered_json::parse(line);
        const std::string event = entry.value("event", "");
        if (event.rfind("tutorial_", 0) == 0)
            steps.push_back(event.substr(9) + ":" + entry["params"].value("step", ""));
    }
    EXPECT_EQ(
        steps,
        (std::vector<std::string>{
            "start:lobby_drone", "end:lobby_drone", "start:lobby_machinegun", "end:lobby_machinegun",
            "start:lobby_rocket", "end:lobby_rocket", "start:Tutorial_Level_1_Game_Step_MuchinegunShoot",
            "end:Tutorial_Level_1_Game_Step_MuchinegunShoot", "start:Tutorial_Level_1_Game_Step_RocketSwitch",
            "end:Tutorial_Level_1_Game_Step_RocketSwitch", "start:Tutorial_Level_1_Game_Step_RocketShoot",
            "end:Tutorial_Level_1_Game_Step_RocketShoot", "start:Tutorial_Level_2_Game_Step_ZoomSwitch",
            "end:Tutorial_Level_2_Game_Step_ZoomSwitch", "start:Tutorial_Level_2_Game_Step_KamikadzeSwitch",
            "end:Tutorial_Level_2_Game_Step_KamikadzeSwitch", "start:Game_Step_NightvisionSwitch",
            "end:Game_Step_NightvisionSwitch"}))
        << ::testing::PrintToString(steps);
}

// A player who never fights: the enemies win the first battle, the lose screen takes the bot back to
// the lobby, and the level is not advanced.
TEST_F(BotGame, an_idle_player_loses_and_goes_back_to_the_lobby_on_the_same_level) {
    Start(BotPolicy{.fight = false});
    const int frames = PlayBattles(1, 60 * 60 * 6);
    ASSERT_EQ(journal, (std::vector<std::string>{"start", "lost"})) << "after " << frames << " frames\n"
                                                                    << ::testing::PrintToString(log.Lines());
    StepUntil([this] { return journal.size() >= 3; }, 60 * 60);
    EXPECT_EQ(journal.back(), "start");
    EXPECT_EQ(Record().Level, 0);
    EXPECT_GE(bot->Counters().resultScreenPresses, 1);
}

// The resident set of this process, in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int SoakBattles() {
    const char* value = std::getenv("DRONE_SOAK_BATTLES");
    return value != nullptr ? std::max(1, std::atoi(value)) : 3;
}

// Battle after battle on one run, as a long session plays: memory stays flat. The suite plays a few;
// DRONE_SOAK_BATTLES=100 plays the long soak and reports the resident size at battles 1, 10 and 100.
TEST_F(BotGame, battle_after_battle_keeps_memory_flat) {
    const int battles = SoakBattles();
    Start();
    std::vector<std::pair<int, long>> resident;
    for (int battle = 1; battle <= battles; ++battle) {
        const int frames = PlayBattles(battle, 60 * 60 * 6);
        ASSERT_EQ(Results(), battle) << "battle " << battle << " did not end in " << frames
                                     << " frames: " << ::testing::PrintToString(journal) << "\n"
                                     << ::testing::PrintToString(log.Lines());
        // The captured log would grow with the session; the game's own memory is what is measured.
        log.Clear();
        if (battle == 1 || battle == 10 || battle == 100 || battle == battles) {
            resident.emplace_back(battle, ResidentKiB());
            std::printf("[soak] battle %d: resident %ld KiB, %d won\n", battle, resident.back().second,
                        static_cast<int>(std::count(journal.begin(), journal.end(), "won")));
        }
    }
    if (battles >= 10) {
        // Flat: the last battle holds no more than a tenth above the first one's.
        EXPECT_LE(resident.back().second, resident.front().second * 11 / 10)
            << ::testing::PrintToString(resident);
    }
    EXPECT_GT(std::count(journal.begin(), journal.end(), "won"), 0);
}

}  // namespace
}  // namespace Game::Scenarios::Testing

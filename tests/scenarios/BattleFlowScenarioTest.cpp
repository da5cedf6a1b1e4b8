#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Infrastructure::LevelEvents;
using Scripts::Infrastructure::WaveData;
using Scripts::Infrastructure::WavesController;
using Scripts::Units::Team;
using Scripts::Units::UnitController;

template <class T>
std::vector<T*> Everywhere(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// A level's battle, headless on the real content, with the soldiers' minds taken out so that only the
// test kills; the bus, the between-waves screen and the wave strip are journalled with their times.
class BattleFlow : public ScenarioFixture {
protected:
    void ToLevel(std::size_t level) {
        game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::di::Scope& application = ApplicationScope(*game);
        const auto& config = application.Resolve<Configs::SceneConfig>();
        environment = config.environmentLevels.at(level).sceneName;
        isAttack = config.environmentLevels.at(level).isAttack;
        events = &application.Resolve<LevelEvents>();
        screen = &application.Resolve<UI::BetweenWavesScreen>();
        hud = &application.Resolve<UI::DroneGameplayScreen>();
        strip = &application.Resolve<UI::WaveCellsController>();
        Listen();
        // The level's own road, so the scene flow knows the level's mission.
        application.Resolve<Scripts::Infrastructure::IPlayerDataController>().Data().Level =
            static_cast<int>(level);
        application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        const engine::Scene& scene = *game->GetWorld().GetSceneManager().FindScene(environment);
        for (auto* mind : Everywhere<Scripts::Units::HumanoidBehavior>(scene)) engine::Destroy(*mind);
        waves = Everywhere<WavesController>(scene).at(0);
    }

    void Listen() {
        engine::GameObject& owner = screen->GetGameObject();
        events->OnGameStart().Subscribe(owner, [this] { Note("GameStart"); });
        events->OnGameEnd().Subscribe(owner, [this](bool won) { Note(won ? "Won" : "Lost"); });
        events->OnWaveStart().Subscribe(owner, [this](const WaveData& wave) {
            // The wave's objects are already active when its start is announced.
            const bool active =
                waves && wave.Index < static_cast<int>(waves->Waves().size()) && ActiveEnemies() > 0;
            Note("WaveStart " + std::to_string(wave.Index) + " " + wave.LevelType +
                 (active ? " active" : ""));
        });
        events->OnWaveEnd().Subscribe(
            owner, [this](const WaveData& wave) { Note("WaveEnd " + std::to_string(wave.Index)); });
        screen->OnScreenOpenStart().Subscribe(owner, [this] { Note("Countdown"); });
        screen->OnContinueClick().Subscribe(owner, [this] { Note("Continue"); });
    }

    void Note(const std::string& what) {
        journal.push_back(what);
        times.push_back(game->GetWorld().GetTime().TimeSinceStart());
    }
    double TimeOf(const std::string& what) const {
        for (std::size_t i = 0; i < journal.size(); ++i) {
            if (journal[i] == what) return times[i];
        }
        return -1.0;
    }

    std::vector<UnitController*> Active(Team team) {
        std::vector<UnitController*> found;
        const engine::Scene& scene = *game->GetWorld().GetSceneManager().FindScene(environment);
        for (UnitController* unit : Everywhere<UnitController>(scene)) {
            if (unit->Team() == team && !unit->IsDead() && unit->GetGameObject().ActiveInHierarchy())
                found.push_back(unit);
        }
        return found;
    }
    int ActiveEnemies() { return static_cast<int>(Active(Team::Enemies).size()); }
    // Every alive, active unit and building of the side.
    void KillAll(Team team) {
        for (UnitController* unit : Active(team)) unit->GetDamage({}, unit->HP() + 1.0f, false);
        const engine::Scene& scene = *game->GetWorld().GetSceneManager().FindScene(environment);
        for (auto* building : Everywhere<Scripts::Building::BuildingController>(scene)) {
            if (building->Team() == team && !building->IsDead() &&
                building->GetGameObject().ActiveInHierarchy())
                building->GetDamage({}, building->HP() + 1.0f, false);
        }
    }
    void Seconds(double seconds) {
        engine::World& world = game->GetWorld();
        const double until = world.GetTime().TimeSinceStart() + seconds;
        while (world.GetTime().TimeSinceStart() < until) world.Step();
    }
    // Steps until the journal holds `what`, at most `seconds` of game time.
    bool Until(const std::string& what, double seconds) {
        engine::World& world = game->GetWorld();
        const double until = world.GetTime().TimeSinceStart() + seconds;
        while (TimeOf(what) < 0.0 && world.GetTime().TimeSinceStart() < until) world.Step();
        return TimeOf(what) >= 0.0;
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), what));
    }

    std::unique_ptr<dronegame::GameWorld> game;
    std::string environment;
    bool isAttack = true;
    LevelEvents* events = nullptr;
    UI::BetweenWavesScreen* screen = nullptr;
    UI::DroneGameplayScreen* hud = nullptr;
    UI::WaveCellsController* strip = nullptr;
    WavesController* waves = nullptr;
    std::vector<std::string> journal;
    std::vector<double> times;
};

class EveryLevel : public BattleFlow, public ::testing::WithParamInterface<std::size_t> {};

// Each wave's enemies killed by script: the wave ends once, 3 s later (not at 2.9 s) the countdown
// opens, 3 s after it the next wave starts with its units active; after the last the level is won.
TEST_P(EveryLevel, is_won_wave_by_wave_when_each_waves_enemies_are_killed) {
    ToLevel(GetParam());
    ASSERT_TRUE(Until("GameStart", 1.0)) << ::testing::PrintToString(log.Lines());
    const std::string levelType = isAttack ? "attack" : "defend";
    const int count = static_cast<int>(waves->Waves().size());
    ASSERT_GE(count, 2);
    game->GetWorld().Step();
    EXPECT_EQ(strip->Cells().size(), static_cast<std::size_t>(count));

    for (int wave = 0; wave < count; ++wave) {
        SCOPED_TRACE(wave);
        const std::string started = "WaveStart " + std::to_string(wave) + " " + levelType + " active";
        ASSERT_EQ(Count(started), 1) << started << ::testing::PrintToString(journal);
        EXPECT_EQ(waves->CurrentIndex, wave);
        KillAll(Team::Enemies);
        const std::string ended = "WaveEnd " + std::to_string(wave);
        ASSERT_EQ(Count(ended), 1) << ::testing::PrintToString(journal);
        const double endedAt = TimeOf(ended);
        const std::string followUp = wave + 1 < count ? "Countdown" : "Won";
        const int followUpsBefore = Count(followUp);
        Seconds(2.9);
        EXPECT_EQ(Count(followUp), followUpsBefore) << "follow-up before 3 s";
        Seconds(0.2);
        ASSERT_EQ(Count(followUp), followUpsBefore + 1) << ::testing::PrintToString(journal);
        EXPECT_NEAR(times.back() - endedAt, 3.0, 0.02);
        if (wave + 1 < count) {
            EXPECT_EQ(screen->number->GetText(), "3");
            EXPECT_TRUE(Until("WaveStart " + std::to_string(wave + 1) + " " + levelType + " active", 3.2))
                << ::testing::PrintToString(journal);
        }
    }
    Seconds(5.0);
    EXPECT_EQ(Count("Won"), 1);
    EXPECT_EQ(Count("Lost"), 0);
    EXPECT_EQ(Count("Continue"), count - 1);
    EXPECT_TRUE(strip->Cells().empty());
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::Range<std::size_t>(0, 8));

TEST_F(BattleFlow, is_lost_once_when_the_allies_are_wiped_out_and_nothing_follows) {
    ToLevel(0);
    ASSERT_TRUE(Until("GameStart", 1.0));
    game->GetWorld().Step();
    KillAll(Team::Player);
    EXPECT_EQ(Count("Lost"), 1) << ::testing::PrintToString(journal);
    // Later list changes, even the wave's last enemies falling, raise nothing more.
    KillAll(Team::Enemies);
    Seconds(8.0);
    EXPECT_EQ(Count("Lost"), 1);
    EXPECT_EQ(Count("Won"), 0);
    EXPECT_EQ(Count("WaveEnd 0"), 0) << ::testing::PrintToString(journal);
    EXPECT_EQ(Count("Countdown"), 0);
}

// A battle that ends during the countdown (a protected building falling, say) cancels it: no continue,
// no next wave, and the HUD stays closed over the result.
TEST_F(BattleFlow, a_battle_end_during_the_countdown_cancels_it) {
    ToLevel(1);
    ASSERT_TRUE(Until("GameStart", 1.0));
    game->GetWorld().Step();
    KillAll(Team::Enemies);
    ASSERT_TRUE(Until("Countdown", 3.2)) << ::testing::PrintToString(journal);
    Seconds(1.5);
    EXPECT_TRUE(screen->IsCountingDown());
    events->OnGameEnd().Execute(false);
    EXPECT_FALSE(screen->IsCountingDown());
    Seconds(6.0);
    EXPECT_EQ(Count("Continue"), 0) << ::testing::PrintToString(journal);
    EXPECT_EQ(Count("WaveStart 1 defend active"), 0);
    EXPECT_EQ(waves->CurrentIndex, 0);
    EXPECT_FALSE(hud->IsOpen());
    EXPECT_FALSE(screen->IsOpen());
}

}  // namespace
}  // namespace Game::Scenarios::Testing

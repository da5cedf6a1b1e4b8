#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "drone/camera/DroneCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/shared/HitData.h"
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

// The player's two fingers: one holds the fire area while asked to, the other drags the view by the
// pixels asked for each frame, lifted and put down again before it wanders off the screen. The test
// decides what to do from what the screen shows; the game hears only touches.
class PlayerHands final : public engine::IInputSource {
public:
    static constexpr int fireFinger = 5;
    static constexpr int lookFinger = 6;
    // Clear of the HUD's controls, so the finger only drags the view.
    static constexpr engine::Vector2 lookStart{540.0f, 1300.0f};
    static constexpr float lookReach = 300.0f;

    void Feed(engine::InputFeed& feed) override {
        if (fire && !feed.IsFingerHeld(fireFinger)) {
            if (const auto area = feed.ScreenPointOf("HUD/FireArea")) {
                firePoint = *area;
                feed.FingerDown(fireFinger, firePoint);
            }
        } else if (!fire && feed.IsFingerHeld(fireFinger)) {
            feed.FingerUp(fireFinger, firePoint);
        }
        const bool dragging = look.x != 0.0f || look.y != 0.0f;
        if (!feed.IsFingerHeld(lookFinger)) {
            if (dragging) {
                lookAt = lookStart;
                feed.FingerDown(lookFinger, lookAt);
            }
        } else if (!dragging || engine::Vector2::Distance(lookAt, lookStart) > lookReach) {
            feed.FingerUp(lookFinger, lookAt);
        } else {
            lookAt = {lookAt.x + look.x, lookAt.y + look.y};
            feed.FingerMove(lookFinger, lookAt);
        }
    }

    bool fire = false;
    engine::Vector2 look;

private:
    engine::Vector2 firePoint;
    engine::Vector2 lookAt;
};

// The nearest live, active enemy mission target: soldier or building.
engine::Transform* NearestEnemy(const engine::Scene& scene, engine::Vector3 from) {
    engine::Transform* nearest = nullptr;
    float best = 0.0f;
    const auto consider = [&](Scripts::Units::IDamageble& target, engine::GameObject& object) {
        if (target.Team() != Team::Enemies || target.IsDead() || !target.IsMissionTarget() ||
            !object.ActiveInHierarchy())
            return;
        const float distance = engine::Vector3::Distance(object.GetTransform().Position(), from);
        if (nearest == nullptr || distance < best) {
            nearest = &object.GetTransform();
            best = distance;
        }
    };
    for (UnitController* unit : Everywhere<UnitController>(scene)) consider(*unit, unit->GetGameObject());
    for (auto* building : Everywhere<Scripts::Building::BuildingController>(scene))
        consider(*building, building->GetGameObject());
    return nearest;
}

// The whole road by touch alone from a fresh record: the lobby's three choices dragged onto the zone,
// the first mission won by looking at each enemy and holding the fire area, the countdown between
// waves, the win screen's Next, the unlock windows' Next, and the lobby again with the level and the
// reward saved.
TEST_F(BattleFlow, is_played_end_to_end_by_touch_from_the_lobby_to_the_win_and_back) {
    constexpr int level = 0;
    game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    engine::di::Scope& application = ApplicationScope(*game);
    auto& data = application.Resolve<Scripts::Infrastructure::IPlayerDataController>();
    ASSERT_EQ(data.Data().Level, level);
    const auto& config = application.Resolve<Configs::SceneConfig>();
    environment = config.environmentLevels.at(level).sceneName;
    events = &application.Resolve<LevelEvents>();
    screen = &application.Resolve<UI::BetweenWavesScreen>();
    hud = &application.Resolve<UI::DroneGameplayScreen>();
    strip = &application.Resolve<UI::WaveCellsController>();
    auto& win = application.Resolve<UI::WinScreen>();
    auto& unlocks = application.Resolve<UI::RewardItemsScreen>();
    Listen();
    std::string countdownShown;
    // The digits as they show, then at each continue "|" and "_" when the label is empty by then.
    screen->OnContinueClick().Subscribe(screen->GetGameObject(), [this, &countdownShown] {
        countdownShown += std::string("|") + (screen->number->GetText().empty() ? "_" : "?");
    });
    int playerKills = 0;
    events->OnPlayerHit().Subscribe(
        screen->GetGameObject(),
        [&playerKills](const Scripts::Drone::HitData& hit) { playerKills += hit.NumberOfKilled; });
    int lobbies = 0;
    events->OnSceneLoaded().Subscribe(screen->GetGameObject(),
                                      [&lobbies](Scripts::Infrastructure::SceneType type) {
                                          if (type == Scripts::Infrastructure::SceneType::Lobby) ++lobbies;
                                      });

    const auto click = [this](const std::string& path) {
        const std::uint64_t at = game->GetWorld().GetTime().FrameCount() + 1;
        game->GetInput().AddSource(engine::ScriptedInputSource::FromText(
            "{\"frame\": " + std::to_string(at) + ", \"click\": \"" + path + "\"}\n", "click.jsonl"));
    };
    // The lobby: drone, gun and rocket, each dragged from the shelf as it comes.
    world.Step(10);
    for (int stage = 0; stage < 3; ++stage) {
        const std::uint64_t at = world.GetTime().FrameCount() + 2;
        game->GetInput().AddSource(engine::ScriptedInputSource::FromText(
            "{\"frame\": " + std::to_string(at) +
                ", \"drag\": {\"from\": \"Shelf/Item0\", \"to\": \"DropZone\", \"frames\": 20}}\n",
            "drag.jsonl"));
        world.Step(stage < 2 ? 120 : 40);
    }
    ASSERT_LT(StepUntilRoads(*game, 1, 600), 600) << ::testing::PrintToString(log.Lines());
    const engine::Scene* battlefield = world.GetSceneManager().FindScene(environment);
    ASSERT_NE(battlefield, nullptr) << environment;
    waves = Everywhere<WavesController>(*battlefield).at(0);
    const int waveCount = static_cast<int>(waves->Waves().size());
    const int moneyBefore = data.Data().Money;
    const int reward = application.Resolve<Configs::PlayerConfig>().GetMoneyByLevel(level);
    ASSERT_GT(reward, 0);

    auto& hands = game->GetInput().AddSource(std::make_unique<PlayerHands>());
    const auto drones = world.GetServices().FindObjectsOfType<Scripts::Drone::DroneCameraController>();
    ASSERT_EQ(drones.size(), 1u);
    const engine::Ref<engine::GameObject> lookPoint = drones.front()->lookPoint;
    auto& camera = application.Resolve<engine::Camera>();
    const float sensitivity = application.Resolve<Configs::PlayerConfig>().sensitivity.x;

    // Look at the nearest enemy and fire once the view is on it, until the battle is won (or lost).
    std::string lastNumber;
    const double giveUp = world.GetTime().TimeSinceStart() + 400.0;
    while (TimeOf("Won") < 0.0 && TimeOf("Lost") < 0.0 && world.GetTime().TimeSinceStart() < giveUp) {
        hands.look = {};
        hands.fire = false;
        engine::Transform* target =
            lookPoint ? NearestEnemy(*battlefield, lookPoint->GetTransform().Position()) : nullptr;
        if (target != nullptr && hud->IsOpen()) {
            const engine::Transform& view = camera.GetTransform();
            engine::Vector3 forward = view.Forward();
            forward.y = 0.0f;
            engine::Vector3 right = view.Right();
            right.y = 0.0f;
            engine::Vector3 toTarget = target->Position() - lookPoint->GetTransform().Position();
            toTarget.y = 0.0f;
            const float distance = toTarget.Magnitude();
            if (distance > 4.0f) toTarget = toTarget * (4.0f / distance);
            const float frame =
                world.GetTime().DeltaTime() > 0.0f ? world.GetTime().DeltaTime() : 1.0f / 60.0f;
            const float share = std::min(frame * sensitivity, 1.0f);
            if (forward.Magnitude() > 0.01f && right.Magnitude() > 0.01f) {
                hands.look = {engine::Vector3::Dot(toTarget, right.Normalized()) / share,
                              engine::Vector3::Dot(toTarget, forward.Normalized()) / share};
            }
            hands.fire = distance < 2.0f;
        }
        world.Step();
        if (screen->IsOpen() && screen->number && screen->number->GetText() != lastNumber) {
            lastNumber = screen->number->GetText();
            countdownShown += lastNumber;
        }
    }
    hands.look = {};
    hands.fire = false;
    ASSERT_GE(TimeOf("Won"), 0.0) << ::testing::PrintToString(journal);
    // The drone's gun did the killing, not only the allies.
    EXPECT_GT(playerKills, 0);
    EXPECT_EQ(Count("Countdown"), waveCount - 1);
    // Each pause counted 3, 2, 1 and then continued, the label emptied as the screen went.
    std::string expectedCountdowns;
    for (int pause = 0; pause + 1 < waveCount; ++pause) expectedCountdowns += "321|_";
    EXPECT_EQ(countdownShown, expectedCountdowns) << ::testing::PrintToString(journal);
    for (int wave = 0; wave < waveCount; ++wave) {
        EXPECT_EQ(Count("WaveEnd " + std::to_string(wave)), 1) << ::testing::PrintToString(journal);
    }

    // The win screen: the level is advanced and saved before any press. Its Next once it takes a click,
    // and the Next of every unlock window the new level opens, before or after it; then the lobby.
    ASSERT_TRUE(win.nextLevelBtn);
    const double lobbyBy = world.GetTime().TimeSinceStart() + 90.0;
    bool pressedNext = false;
    engine::Ref<UI::RewardWindow> answered;
    while (lobbies == 0 && world.GetTime().TimeSinceStart() < lobbyBy) {
        world.Step();
        if (!pressedNext && win.nextLevelBtn->IsInteractable()) {
            pressedNext = true;
            EXPECT_TRUE(win.IsOpen());
            EXPECT_EQ(data.Data().Level, level + 1);
            EXPECT_EQ(nlohmann::json::parse(Store()["PlayerData"].get<std::string>())["Level"], level + 1);
            EXPECT_EQ(data.Data().Money, moneyBefore) << "paid before the press";
            click("WinScreen/Next/NextButton");
        }
        UI::RewardWindow* window = unlocks.Window();
        if (window != nullptr && window != answered.Get() && window->nextBtn &&
            window->nextBtn->IsInteractable()) {
            answered = *window;
            click("RewardItemsScreen/" + window->GetGameObject().Name() + "/Next");
        }
    }
    EXPECT_TRUE(pressedNext);
    ASSERT_EQ(lobbies, 1) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(data.Data().Money, moneyBefore + reward);
    EXPECT_EQ(nlohmann::json::parse(Store()["PlayerData"].get<std::string>())["Money"], moneyBefore + reward);
    // The win screen's fade ends over the lobby.
    Seconds(1.0);
    EXPECT_FALSE(win.IsOpen());
    EXPECT_EQ(Count("Won"), 1);
    EXPECT_EQ(Count("Lost"), 0);
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
}

}  // namespace
}  // namespace Game::Scenarios::Testing

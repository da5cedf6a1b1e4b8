#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/src/AppBootstrap.h"
#include "app/src/GameWorld.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/Wave.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/Scope.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::Benchmarks {
namespace {

using Scripts::Units::Team;
using Scripts::Units::UnitController;

constexpr double FrameBudgetMs = 1000.0 / 60.0;
// Nobody falls, so the battle stays at full strength however long the benchmark runs.
constexpr float EndlessHp = 1.0e9f;

// The game booted headless on the real content (saving into a private folder), on a level's battle
// road, with the battle started.
class Battle {
public:
    explicit Battle(int level) {
        dataDirectory = std::filesystem::temp_directory_path() /
                        ("dronegame-bench-" + std::to_string(level) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDirectory);
        options.headless = true;
        options.dataDirectory = dataDirectory;
        options.contentDirectory = engine::ContentRoot::SourceTree().Directory();
        game =
            dronegame::BootGame(dronegame::PlanBoot(options, engine::ClockKind::Deterministic), composition);
        StepUntilRoad();
        Application().Resolve<Scripts::Infrastructure::IPlayerDataController>().Data().Level = level;
        Application().Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
        StepUntilRoad();
        environment = game->GetWorld().GetSceneManager().FindScene(
            Application().Resolve<Scripts::Infrastructure::ISceneController>().SceneName());
        // The battle flow starts the first wave 0.1 s after the road is in.
        game->GetWorld().Step(15);
    }
    ~Battle() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDirectory, ignored);
    }

    // Every wave's units in the battle at once.
    void ActivateEveryWave() {
        for (engine::GameObject* root : environment->Roots()) {
            for (auto* wave : root->GetComponentsInChildren<Scripts::Infrastructure::Wave>(true)) {
                for (const auto& object : wave->activationObjects) {
                    if (object) object->SetActive(true);
                }
            }
        }
    }

    // `count` soldiers from the real templates, half on each side, in two blocks 40 m apart, registered
    // as units made at run time are.
    void Spawn(int count) {
        engine::di::Scope& scope =
            *game->GetWorld().GetServices().Require<engine::di::ContainerSystem>().SceneScope(*environment);
        auto& units = scope.Resolve<Scripts::Infrastructure::ILevelUnitsContainer>();
        auto& templates = game->GetWorld().GetServices().Require<engine::TemplateLibrary>();
        const auto ally = templates.Load("templates/units/ally_soldier.json");
        const auto enemy = templates.Load("templates/units/enemy_soldier.json");
        engine::GameObject& parent = environment->CreateRoot("Stress");
        for (int i = 0; i < count; ++i) {
            const bool isAlly = i % 2 == 0;
            const int index = i / 2;
            const float x =
                (isAlly ? -22.0f : 22.0f) - 2.0f * static_cast<float>(index % 10) * (isAlly ? 1 : -1);
            const float z = -75.0f + 2.5f * static_cast<float>(index / 10 % 60);
            engine::GameObject& soldier =
                scope.Instantiate(isAlly ? *ally : *enemy, parent.GetTransform(), engine::Vector3{x, 0.0f, z},
                                  engine::Quaternion{});
            units.AddUnit(*soldier.GetComponent<UnitController>());
        }
    }

    // Every unit of the level endless, then a few seconds for the sides to meet and open fire.
    int Settle() {
        int fighting = 0;
        for (engine::GameObject* root : environment->Roots()) {
            for (UnitController* unit : root->GetComponentsInChildren<UnitController>(true)) {
                unit->HP(EndlessHp);
                fighting += unit->GetGameObject().ActiveInHierarchy() ? 1 : 0;
            }
        }
        game->GetWorld().Step(60 * 8);
        return fighting;
    }

    void Frame() { game->GetWorld().Step(); }

private:
    engine::di::Scope& Application() {
        engine::World& world = game->GetWorld();
        return *world.GetServices().Require<engine::di::ContainerSystem>().SceneScope(
            world.GetSceneManager().StartScene());
    }
    void StepUntilRoad() {
        int announced = 0;
        auto& events = Application().Resolve<Scripts::Infrastructure::LevelEvents>();
        const engine::DisposablePtr listening = events.OnSceneLoaded().Subscribe(
            [&announced](Scripts::Infrastructure::SceneType) { ++announced; });
        for (int frame = 0; frame < 600 && announced == 0; ++frame) game->GetWorld().Step();
        listening->Dispose();
    }

    engine::LogCapture log;
    std::filesystem::path dataDirectory;
    dronegame::AppOptions options;
    Composition::GameComposition composition;
    std::unique_ptr<dronegame::GameWorld> game;
    engine::Scene* environment = nullptr;
};

// Steps a frame per iteration, then reports the units fighting and the share of the 60 fps budget one
// frame took on average.
void Measure(benchmark::State& state, Battle& battle, int units) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) battle.Frame();
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["units"] = units;
    state.counters["budget_share"] = elapsedMs / static_cast<double>(state.iterations()) / FrameBudgetMs;
}

// The largest shipped level (the last, four waves) with every wave in the battle. Goal: <= 1.5 ms.
void BM_FrameOfTheLargestLevelInFullBattle(benchmark::State& state) {
    Battle battle(7);
    battle.ActivateEveryWave();
    const int units = battle.Settle();
    Measure(state, battle, units);
}
BENCHMARK(BM_FrameOfTheLargestLevelInFullBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A generated level of many fighting soldiers on the first level's ground. Goals: 1,000 <= 8 ms, and
// 1,000 at most 4.5 times 250.
void BM_FrameOfAStressBattle(benchmark::State& state) {
    Battle battle(0);
    battle.Spawn(static_cast<int>(state.range(0)));
    const int units = battle.Settle();
    Measure(state, battle, units);
}
BENCHMARK(BM_FrameOfAStressBattle)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace Game::Benchmarks

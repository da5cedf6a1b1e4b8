// What a player waits for: the boot from nothing to the lobby, a level's load (its environment and
// gameplay scenes with the navigation mesh baked from the environment), and one save of the record.
// Each reports the frames it took beside its time: a window runs those frames at 60 a second at most,
// so a load of f frames also waits f / 60 s of real time there, on top of the measured work.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/src/AppBootstrap.h"
#include "app/src/GameWorld.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/LogCapture.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/Scope.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::Benchmarks {
namespace {

using Scripts::Infrastructure::IPlayerDataController;
using Scripts::Infrastructure::ISceneController;
using Scripts::Infrastructure::LevelEvents;
using Scripts::Infrastructure::SceneType;

// A private data folder per use, removed afterwards, so every boot starts from a fresh record.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        static std::atomic<int> made{0};
        path =
            base / ("dronegame-bench-startup-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The game as the executable boots it headless on the real content.
class BootedGame {
public:
    explicit BootedGame(const std::filesystem::path& dataDirectory) {
        options.headless = true;
        options.dataDirectory = dataDirectory;
        options.contentDirectory = engine::ContentRoot::SourceTree().Directory();
        game =
            dronegame::BootGame(dronegame::PlanBoot(options, engine::ClockKind::Deterministic), composition);
    }

    engine::di::Scope& Application() {
        engine::World& world = game->GetWorld();
        return *world.GetServices().Require<engine::di::ContainerSystem>().SceneScope(
            world.GetSceneManager().StartScene());
    }

    // Steps until the bus announces a road of the given type; the frames it took, or -1 after 600.
    int StepUntil(SceneType road) {
        bool arrived = false;
        const engine::DisposablePtr listening =
            Application().Resolve<LevelEvents>().OnSceneLoaded().Subscribe(
                [&arrived, road](SceneType loaded) { arrived = arrived || loaded == road; });
        int frames = 0;
        for (; frames < 600 && !arrived; ++frames) game->GetWorld().Step();
        listening->Dispose();
        return arrived ? frames : -1;
    }

    engine::LogCapture log;
    dronegame::AppOptions options;
    Composition::GameComposition composition;
    std::unique_ptr<dronegame::GameWorld> game;
};

void BootToTheLobby(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            DataFolder folder;
            state.ResumeTiming();
            BootedGame game(folder.path);
            frames = game.StepUntil(SceneType::Lobby);
            state.PauseTiming();
        }
        state.ResumeTiming();
        if (frames < 0) state.SkipWithError("the lobby did not load within 600 frames");
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BootToTheLobby)->Unit(benchmark::kMillisecond)->Iterations(10);

void LoadALevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    DataFolder folder;
    BootedGame game(folder.path);
    if (game.StepUntil(SceneType::Lobby) < 0) state.SkipWithError("the lobby did not load");
    auto& scenes = game.Application().Resolve<ISceneController>();
    game.Application().Resolve<IPlayerDataController>().Data().Level = level;
    int frames = 0;
    std::string environment;
    for (auto _ : state) {
        scenes.MoveToBattle();
        frames = game.StepUntil(SceneType::AirDroneScene);
        state.PauseTiming();
        environment = scenes.SceneName();
        if (frames < 0) state.SkipWithError("the battle did not load within 600 frames");
        scenes.MoveToLobby();
        if (game.StepUntil(SceneType::Lobby) < 0) state.SkipWithError("the lobby did not load again");
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.SetLabel(environment);
}
BENCHMARK(LoadALevel)->Unit(benchmark::kMillisecond)->DenseRange(0, 7)->Iterations(5);

// The record's save as the save points call it: JSON of the record, then the store's atomic write
// (a new temporary file, flushed to the disk, renamed over the old one).
void SaveTheRecord(benchmark::State& state, const std::filesystem::path& base) {
    if (!std::filesystem::is_directory(base)) {
        state.SkipWithError((base.string() + " is not a folder here").c_str());
        return;
    }
    DataFolder folder(base);
    BootedGame game(folder.path);
    if (game.StepUntil(SceneType::Lobby) < 0) state.SkipWithError("the lobby did not load");
    auto& data = game.Application().Resolve<IPlayerDataController>();
    for (auto _ : state) {
        ++data.Data().Money;
        data.Save();
    }
}
// On the temporary folder's disk, and on a memory file system, where flushing costs nothing: the gap
// between the two is the disk's flush.
BENCHMARK_CAPTURE(SaveTheRecord, on_disk, std::filesystem::temp_directory_path())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveTheRecord, in_memory, std::filesystem::path("/dev/shm"))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Benchmarks

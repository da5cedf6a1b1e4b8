#pragma once

// The game as the executable runs it: the real content (or a copy a test may spoil), the game's
// composition, headless on the deterministic clock, saving into a fresh temporary data directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/src/AppBootstrap.h"
#include "app/src/GameRun.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/LogCapture.h"
#include "engine/di/ContainerSystem.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/events/LevelEvents.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace Game::Scenarios::Testing {

class ScenarioFixture : public ::testing::Test {
protected:
    ScenarioFixture() {
        options.headless = true;
        options.dataDirectory = DataDirectory();
        options.contentDirectory = engine::ContentRoot::SourceTree().Directory();
    }

    std::filesystem::path DataDirectory() const { return temporary.Path() / "data"; }
    std::filesystem::path StoreFile() const { return DataDirectory() / "store.json"; }

    // The whole run, as the executable makes it; its exit code.
    int Run(int frames) {
        options.frames = frames;
        return dronegame::RunGame(options, composition, nullptr, false);
    }

    // The game booted and not stepped yet, for a test that looks into the world between frames.
    std::unique_ptr<dronegame::GameWorld> Boot() {
        return dronegame::BootGame(dronegame::PlanBoot(options, engine::ClockKind::Deterministic),
                                   composition);
    }

    static engine::di::Scope& ApplicationScope(dronegame::GameWorld& game) {
        engine::World& world = game.GetWorld();
        return *world.GetServices().Require<engine::di::ContainerSystem>().SceneScope(
            world.GetSceneManager().StartScene());
    }
    static engine::di::Scope* ScopeOf(dronegame::GameWorld& game, const std::string& sceneName) {
        engine::World& world = game.GetWorld();
        const engine::Scene* scene = world.GetSceneManager().FindScene(sceneName);
        return scene ? world.GetServices().Require<engine::di::ContainerSystem>().SceneScope(*scene)
                     : nullptr;
    }

    // Steps until the bus has announced `count` roads in all, at most `frameLimit` frames; the frames run.
    static int StepUntilRoads(dronegame::GameWorld& game, int count, int frameLimit) {
        int announced = 0;
        auto& levelEvents = ApplicationScope(game).Resolve<Scripts::Infrastructure::LevelEvents>();
        const engine::DisposablePtr listening =
            levelEvents.OnSceneLoaded().Subscribe([&](Scripts::Infrastructure::SceneType) { ++announced; });
        int frames = 0;
        while (announced < count && frames < frameLimit) {
            game.GetWorld().Step();
            ++frames;
        }
        listening->Dispose();
        return frames;
    }

    // The store file as JSON: each key's string value.
    nlohmann::ordered_json Store() const {
        return nlohmann::ordered_json::parse(engine::testing::ReadWholeFile(StoreFile()));
    }
    void WriteStore(const nlohmann::ordered_json& store) const {
        engine::testing::WriteWholeFile(StoreFile(), store.dump());
    }

    // A player past the in-battle tutorial, for scenarios about the rest of the battle: one short boot
    // makes the saved record, which is then marked done.
    void SeedFinishedTutorial() {
        const std::optional<std::filesystem::path> input = options.inputFile;
        options.inputFile.reset();
        ASSERT_EQ(Run(2), 0) << ::testing::PrintToString(log.Lines());
        options.inputFile = input;
        nlohmann::ordered_json store = Store();
        nlohmann::ordered_json record = nlohmann::ordered_json::parse(store["PlayerData"].get<std::string>());
        record["isTutorialDone"] = true;
        record["tutorialStage"] = 4;
        store["PlayerData"] = record.dump();
        WriteStore(store);
        log.Clear();
    }

    engine::LogCapture log;
    engine::testing::TemporaryDirectory temporary;
    dronegame::AppOptions options;
    Composition::GameComposition composition;
};

}  // namespace Game::Scenarios::Testing

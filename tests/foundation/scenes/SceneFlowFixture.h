#pragma once

// The scene flow over a real world whose scenes are written in code: the lobby scenes, seven levels
// ("Env0".."Env6" with "Gm0".."Gm6"; level 5 is a night attack, the others are day defences) and the
// override scenes. A listener journals the scene steps and the bus's OnSceneLoaded, with the active
// scene at that moment.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/screens/LoadingScreen.h"
#include "tests/foundation/scenes/RecordOnlyPlayerData.h"
#include "tests/foundation/scenes/ScriptedLevelDraw.h"

namespace Game::Scripts::Infrastructure::Testing {

using Journal = std::vector<std::string>;

class SceneJournal final : public engine::ISceneListener {
public:
    explicit SceneJournal(Journal& journal) : journal(journal) {}
    void OnSceneLoaded(engine::Scene& scene) override { journal.push_back("loaded " + scene.Name()); }
    void OnSceneUnloading(engine::Scene& scene) override { journal.push_back("unloading " + scene.Name()); }

private:
    Journal& journal;
};

inline Configs::SceneConfig SevenLevels() {
    Configs::SceneConfig config;
    for (int i = 0; i < 7; ++i) {
        config.environmentLevels.push_back({"Env" + std::to_string(i), i == 5, i == 5});
        config.gamePlayLevels.push_back("Gm" + std::to_string(i));
    }
    config.lobbyArtScene = "LobbyArt";
    config.lobbyTechScene = "LobbyTech";
    config.overrideScene = "OverrideGm";
    config.overrideEnvironmentScene = "OverrideEnv";
    return config;
}

class SceneFlowFixture : public ::testing::Test {
protected:
    SceneFlowFixture() {
        auto source = std::make_shared<engine::CodeSceneSource>();
        std::vector<std::string> names{config.lobbyArtScene, config.lobbyTechScene, config.overrideScene,
                                       config.overrideEnvironmentScene};
        for (const auto& level : config.environmentLevels) names.push_back(level.sceneName);
        names.insert(names.end(), config.gamePlayLevels.begin(), config.gamePlayLevels.end());
        for (const std::string& name : names) {
            source->Add(name,
                        [name](engine::Scene& scene, engine::World&) { scene.CreateRoot(name + "Root"); });
        }
        scenes().SetSource(source);
        listening = scenes().AddListener(sceneJournal);

        engine::GameObject& loadingObject = scenes().StartScene().CreateRoot("Loading");
        loadingObject.AddComponent<engine::CanvasGroup>();
        loading = &loadingObject.AddComponent<UI::LoadingScreen>();
        loading->progress = loadingObject.CreateChild("Progress").AddComponent<engine::Slider>();

        subscriptions.Add(levelEvents.OnSceneLoaded().Subscribe([this](SceneType road) {
            journal.push_back(std::string("OnSceneLoaded ") +
                              (road == SceneType::Lobby ? "Lobby" : "AirDroneScene") + ", active " +
                              scenes().GetActiveScene().Name());
        }));
        controller.Construct(config, *loading, data, levelEvents, scenes(), draw);
    }

    engine::SceneManager& scenes() { return world.GetSceneManager(); }

    // Steps until the bus announces a road (and then a frame more), or fails after many frames.
    void RunRoad() {
        const std::size_t announced = Announcements();
        for (int frame = 0; frame < 20 && Announcements() == announced; ++frame) world.Step();
        ASSERT_GT(Announcements(), announced)
            << "no road was announced: " << ::testing::PrintToString(journal);
        world.Step();
    }

    std::size_t Announcements() const {
        std::size_t count = 0;
        for (const std::string& line : journal) count += line.starts_with("OnSceneLoaded") ? 1 : 0;
        return count;
    }

    // The road's scenes that are loaded now, in load order, without the start scene.
    std::vector<std::string> LoadedRoad() {
        std::vector<std::string> names;
        for (engine::Scene* scene : scenes().LoadedScenes()) {
            if (scene != &scenes().StartScene()) names.push_back(scene->Name());
        }
        return names;
    }

    // Starts the lobby road and lets it finish, then forgets its journal.
    void InLobby() {
        controller.Initialize();
        RunRoad();
        journal.clear();
    }

    engine::LogCapture log;
    Configs::SceneConfig config = SevenLevels();
    Journal journal;
    SceneJournal sceneJournal{journal};
    engine::World world;
    engine::DisposablePtr listening;
    UI::LoadingScreen* loading = nullptr;
    RecordOnlyPlayerData data;
    LevelEvents levelEvents;
    ScriptedLevelDraw draw;
    SceneController controller;
    // Last, so the fixture stops listening before its other members go.
    engine::CompositeDisposable subscriptions;
};

}  // namespace Game::Scripts::Infrastructure::Testing

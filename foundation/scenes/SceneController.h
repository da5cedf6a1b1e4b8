#pragma once

// The scene flow: unloads the current road, loads the next one's two scenes in turn (showing the
// loading screen), makes a road's first scene the active one and announces the road on the bus once
// its second scene has loaded. It maps the player's level to the scenes and counts every battle.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "foundation/configs/EnvironmentSceneData.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ILevelDraw.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/LoadingScreen.h"

namespace Game::Scripts::Infrastructure {

class SceneController final : public ISceneController,
                              public engine::di::IInitializable,
                              public engine::di::ITickable,
                              public engine::di::IDisposableService {
public:
    void Construct(const Configs::SceneConfig& config, UI::LoadingScreen& loadingScreen,
                   IPlayerDataController& dataController, LevelEvents& levelEvents,
                   engine::SceneManager& sceneManager, ILevelDraw& levelDraw);

    void RestartLevel() override;
    void MoveToBattle() override;
    void MoveToBattle(const std::string& gmScene, const std::string& envScene) override;
    void MoveToLobby() override;
    std::string SceneName() const override;
    int LevelLoop() const override;
    bool IsDefender() const override;
    int NumberOfTutorialLevels() const override;
    bool IsNight() const override;
    bool IsRandomLevel() const override;

    // Counts every battle start in RealLevel, then starts the lobby road.
    void Initialize() override;
    // Kept in the application's tick order; there is nothing to do per frame.
    void Tick() override {}
    void Dispose() override;

private:
    using Loaded = std::function<void()>;

    // A new road while one is loading would unload scenes that are not there yet; it is refused.
    bool RefuseWhileLoading(const char* request) const;
    void UnloadCurrentRoad();
    void LoadScene(const std::string& name, Loaded onLoaded);
    void ActivateFirstScene();
    // Loads the road's second scene, then announces the road.
    Loaded ThenLoad(std::function<std::string()> secondScene, SceneType road);
    Configs::EnvironmentSceneData ChooseEnvironment() const;
    std::string ChooseGameplayScene() const;
    int Level() const;

    const Configs::SceneConfig* _config = nullptr;
    engine::Ref<UI::LoadingScreen> _loadingScreen;
    IPlayerDataController* _dataController = nullptr;
    LevelEvents* _levelEvents = nullptr;
    engine::SceneManager* _sceneManager = nullptr;
    ILevelDraw* _levelDraw = nullptr;
    std::vector<std::string> _loadedScenes;
    engine::AsyncOperationPtr _loading;
    engine::CompositeDisposable _disposable;
    Configs::EnvironmentSceneData _sceneData;
};

}  // namespace Game::Scripts::Infrastructure

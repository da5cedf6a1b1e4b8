/*
 * Moves the game between roads, each a pair of scenes loaded one after the other. A move first
 * passes RefuseWhileLoading, then unloads the scenes in _loadedScenes and requests the first new
 * one; the callback built by ThenLoad requests the second when that load completes, and the road
 * is announced after it. The move methods differ in where the two names come from: config, the
 * player's level or the caller. Construct has to run before Initialize, which uses the pointers it
 * stores.
 */
#include "foundation/scenes/SceneController.h"

#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/scenes/LevelSceneRule.h"

namespace Game::Scripts::Infrastructure {

void SceneController::Construct(const Configs::SceneConfig& config, UI::LoadingScreen& loadingScreen,
                                IPlayerDataController& dataController, LevelEvents& levelEvents,
                                engine::SceneManager& sceneManager, ILevelDraw& levelDraw) {
    _config = &config;
    _loadingScreen = loadingScreen;
    _dataController = &dataController;
    _levelEvents = &levelEvents;
    _sceneManager = &sceneManager;
    _levelDraw = &levelDraw;
}

void SceneController::Initialize() {
    // Counts battle starts in RealLevel only; the scene choice reads Level, which this handler
    // leaves alone.
    _disposable.Add(_levelEvents->OnGameStart().Subscribe([this] {
        // A saved count at the top of the range stays there rather than wrapping.
        int& realLevel = _dataController->Data().RealLevel;
        if (realLevel < std::numeric_limits<int>::max()) ++realLevel;
    }));
    MoveToLobby();
}

void SceneController::Dispose() {
    _disposable.Dispose();
}

void SceneController::RestartLevel() {
    MoveToBattle();
}

void SceneController::MoveToLobby() {
    if (RefuseWhileLoading("MoveToLobby")) return;
    UnloadCurrentRoad();
    // The tech scene's name is read from the config when the art scene has loaded, not at this
    // call.
    LoadScene(_config->lobbyArtScene, ThenLoad([this] { return _config->lobbyTechScene; }, SceneType::Lobby));
}

void SceneController::MoveToBattle() {
    if (RefuseWhileLoading("MoveToBattle")) return;
    const bool isOverride = _config->isOverride;
    UnloadCurrentRoad();
    if (!isOverride) {
        // Kept in a field because IsDefender and IsNight answer from it after this call returns.
        _sceneData = ChooseEnvironment();
        LoadScene(_sceneData.sceneName,
                  ThenLoad([this] { return ChooseGameplayScene(); }, SceneType::AirDroneScene));
        return;
    }
    std::string environmentScene = _config->overrideEnvironmentScene;
    // An override without an environment scene still takes the environment by level, while the
    // gameplay scene comes from overrideScene.
    if (environmentScene.empty()) {
        _sceneData = ChooseEnvironment();
        environmentScene = _sceneData.sceneName;
    }
    LoadScene(environmentScene,
              ThenLoad([this] { return _config->overrideScene; }, SceneType::AirDroneScene));
}

// Takes both names from the caller, so neither the config nor the level is consulted. The
// environment scene loads first although it is the second parameter, and gmScene is captured by
// value because the callback runs after the caller's string may be gone.
void SceneController::MoveToBattle(const std::string& gmScene, const std::string& envScene) {
    if (RefuseWhileLoading("MoveToBattle")) return;
    UnloadCurrentRoad();
    LoadScene(envScene, ThenLoad([gmScene] { return gmScene; }, SceneType::AirDroneScene));
}

// Names the road's first scene from the moment its load is requested, or gives an empty string
// before any request.
std::string SceneController::SceneName() const {
    return _loadedScenes.empty() ? std::string() : _loadedScenes.front();
}

// With 10 environment entries, level 3 gives 0, levels 4 to 9 give 1, and level 10 gives (10 - 4)
// / 6 + 1 = 2.
int SceneController::LevelLoop() const {
    return LevelSceneRule::LevelLoop(Level(), _config->environmentLevels.size());
}

bool SceneController::IsDefender() const {
    return !_sceneData.isAttack;
}

int SceneController::NumberOfTutorialLevels() const {
    return LevelSceneRule::NumberOfTutorialLevels;
}

bool SceneController::IsNight() const {
    return _sceneData.isNight;
}

bool SceneController::IsRandomLevel() const {
    return LevelSceneRule::IsRandomLevel(Level(), _config->environmentLevels.size());
}

bool SceneController::RefuseWhileLoading(const char* request) const {
    // _loading is null until the first request, so the first move is let through.
    if (!_loading || _loading->IsDone()) return false;
    engine::Log::Error(std::string("SceneController: ") + request + " refused while scene '" +
                       _loading->SceneName() + "' is still loading");
    return true;
}

void SceneController::UnloadCurrentRoad() {
    for (const std::string& name : _loadedScenes) {
        if (_sceneManager->FindScene(name)) {
            _sceneManager->UnloadSceneAsync(name);
        } else {
            engine::Log::Error("SceneController: scene '" + name + "' of the current road is not loaded");
        }
    }
    // LoadScene recognises a road's first scene by the list's size, so the list has to be empty
    // before the next road starts.
    _loadedScenes.clear();
}

void SceneController::LoadScene(const std::string& name, Loaded onLoaded) {
    _loadedScenes.push_back(name);
    _loading = _sceneManager->LoadSceneAsync(name);
    // The name was added above, so a size of 1 means this is the road's first scene, the one to be
    // made active.
    if (_loadedScenes.size() <= 1)
        _loading->AddCompletedCallback([this](engine::AsyncOperation&) { ActivateFirstScene(); });
    if (onLoaded)
        _loading->AddCompletedCallback(
            [onLoaded = std::move(onLoaded)](engine::AsyncOperation&) { onLoaded(); });
    _loadingScreen->StartCheckProgress(_loading);
}

// Looks the scene up by name at completion, and does nothing if the list is empty or the scene is
// not found.
void SceneController::ActivateFirstScene() {
    if (_loadedScenes.empty()) return;
    if (engine::Scene* first = _sceneManager->FindScene(_loadedScenes.front()))
        _sceneManager->SetActiveScene(*first);
}

SceneController::Loaded SceneController::ThenLoad(std::function<std::string()> secondScene, SceneType road) {
    return [this, secondScene = std::move(secondScene), road] {
        LoadScene(secondScene(), [this, road] { _levelEvents->OnSceneLoaded().Execute(road); });
    };
}

// With 10 entries, level 7 takes entry 7, while level 12 draws one of the entries 4 to 9. An empty
// list throws, with the list name given here in the message.
Configs::EnvironmentSceneData SceneController::ChooseEnvironment() const {
    const auto& levels = _config->environmentLevels;
    return levels[LevelSceneRule::EntryIndex(Level(), levels.size(), *_levelDraw,
                                             "sceneConfig.environmentLevels")];
}

// Makes a draw of its own, so past the end of the lists the gameplay entry need not have the
// environment's index.
std::string SceneController::ChooseGameplayScene() const {
    const auto& levels = _config->gamePlayLevels;
    return levels[LevelSceneRule::EntryIndex(Level(), levels.size(), *_levelDraw,
                                             "sceneConfig.gamePlayLevels")];
}

int SceneController::Level() const {
    return _dataController->Data().Level;
}

}  // namespace Game::Scripts::Infrastructure

#pragma once

// The world's scenes: the start scene (made with the world, never unloaded), scenes loaded additively and
// asynchronously by name from a scene source, the active scene, and asynchronous unloads.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ISceneListener.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;

class SceneManager {
public:
    SceneManager(World& world, std::string startSceneName, int loadFrames);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void SetSource(std::shared_ptr<ISceneSource> source);

    Scene& StartScene() const { return *scenes.front(); }
    // Fills the start scene from the source, synchronously, with the same listener steps as a load.
    // Once, before the first frame.
    void PopulateStartScene();

    // Loads run one at a time in request order, each over `loadFrames` frames, completing at the end of a
    // later frame than the request: the scene is made and populated, listeners hear OnSceneBuilt, it goes
    // live (Awake, OnEnable) and counts as loaded, listeners hear OnSceneLoaded, then the operation's
    // callbacks run. A name the source does not have is an error at the call.
    AsyncOperationPtr LoadSceneAsync(const std::string& name);
    // Fire and forget. The scene stops counting as loaded at once; at the end of the frame OnDisable runs
    // over it, listeners hear OnSceneUnloading, then its objects are destroyed. Unloading the start
    // scene, a scene that is still loading or one that is not loaded is an error.
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    // Where objects instantiated without a parent go; the start scene again when the active one unloads.
    Scene& GetActiveScene() const { return *activeScene; }
    // The scene must be loaded.
    void SetActiveScene(Scene& scene);

    // Loaded scenes in load order, the start scene first.
    std::vector<Scene*> LoadedScenes() const;
    // The first loaded scene of that name; null if none.
    Scene* FindScene(std::string_view name) const;

    // Disposing the handle removes the listener; the listener must outlive its registration.
    DisposablePtr AddListener(ISceneListener& listener);

    // Frame loop side, at the end of each frame: unloads, then the head load's progress.
    void EndOfFrame(std::uint64_t frame);
    // World shutdown: OnDisable over every scene, OnSceneUnloading from the last scene loaded to the
    // first, then every object destroyed. Pending loads are dropped.
    void TearDown();

private:
    struct PendingLoad {
        AsyncOperationPtr operation;
        std::uint64_t requestFrame;
        int framesLoaded = 0;
    };
    struct PendingUnload {
        AsyncOperationPtr operation;
        Scene* scene;
    };

    void AdvanceHeadLoad(std::uint64_t frame);
    void CompleteLoad(const PendingLoad& load);
    void Unload(const PendingUnload& unload);
    void Populate(Scene& scene);
    std::vector<ISceneListener*> ListenersSnapshot() const { return *listeners; }
    void RequireSourceHas(const std::string& name, std::string_view where) const;
    void RemoveScene(Scene& scene);
    void SetActive(Scene& scene);

    World& world;
    std::shared_ptr<ISceneSource> source;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene;
    int loadFrames;
    bool startScenePopulated = false;
    std::deque<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    // Shared with the handles AddListener gives out, so disposing one after the world ended is harmless.
    std::shared_ptr<std::vector<ISceneListener*>> listeners;
};

}  // namespace engine

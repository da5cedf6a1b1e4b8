/*
 * Owns the world's scenes and carries out loads and unloads at the end of a frame. Requests are
 * checked when made and then queued; EndOfFrame runs the queued unloads and moves the first load
 * on by one frame. Populate takes a scene through building, listeners and waking to its loaded
 * state, and Unload takes one apart. When the active scene is unloaded, the start scene takes its
 * place. Unload and TearDown keep the first exception and go on, so one failing step does not skip
 * the rest.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/scene/World.h"

namespace engine {

SceneManager::SceneManager(World& world, std::string startSceneName, int loadFrames)
    : world(world), loadFrames(loadFrames), listeners(std::make_shared<std::vector<ISceneListener*>>()) {
    if (loadFrames < 1) {
        throw std::invalid_argument("SceneManager: a load takes at least one frame, not " +
                                    std::to_string(loadFrames));
    }
    auto start = std::make_unique<Scene>(world.GetServices(), std::move(startSceneName), 0);
    start->state = Scene::State::Loaded;
    start->SetLive(true);
    scenes.push_back(std::move(start));
    SetActive(*scenes.front());
}

SceneManager::~SceneManager() = default;

void SceneManager::SetSource(std::shared_ptr<ISceneSource> newSource) {
    source = std::move(newSource);
}

void SceneManager::RequireSourceHas(const std::string& name, std::string_view where) const {
    if (!source) throw std::logic_error("SceneManager::" + std::string(where) + ": no scene source is set");
    if (!source->Has(name)) {
        throw std::runtime_error("SceneManager::" + std::string(where) + ": the scene source has no scene '" +
                                 name + "'");
    }
}

void SceneManager::PopulateStartScene() {
    Scene& start = StartScene();
    if (startScenePopulated) {
        throw std::logic_error("SceneManager::PopulateStartScene: the start scene '" + start.Name() +
                               "' is already populated");
    }
    RequireSourceHas(start.Name(), "PopulateStartScene");
    // Set after the source check, so a failed check can be tried again, but before Populate, so a
    // half-built scene is not populated twice.
    startScenePopulated = true;
    const auto current = world.MakeCurrent();
    start.buildIndex = source->BuildIndexOf(start.Name());
    start.state = Scene::State::Loading;
    // The constructor made the scene live; it goes back to loading so that its objects do not
    // awake before the listeners have seen them.
    start.SetLive(false);
    Populate(start);
}

void SceneManager::Populate(Scene& scene) {
    source->Populate(scene, world);
    for (ISceneListener* listener : ListenersSnapshot()) listener->OnSceneBuilt(scene);
    // Objects awake here while the state is still Loading, so FindScene and LoadedScenes do not
    // yet return this scene to them.
    scene.SetLive(true);
    scene.state = Scene::State::Loaded;
    for (ISceneListener* listener : ListenersSnapshot()) listener->OnSceneLoaded(scene);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
    RequireSourceHas(name, "LoadSceneAsync");
    auto operation = std::make_shared<AsyncOperation>(name);
    pendingLoads.push_back({operation, world.GetServices().GetTime().FrameCount()});
    return operation;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = FindScene(name);
    if (!scene) {
        const bool loading =
            std::any_of(pendingLoads.begin(), pendingLoads.end(),
                        [&](const PendingLoad& load) { return load.operation->SceneName() == name; });
        if (loading)
            throw std::logic_error("SceneManager::UnloadSceneAsync: scene '" + name + "' is still loading");
        throw std::runtime_error("SceneManager::UnloadSceneAsync: no loaded scene is named '" + name + "'");
    }
    if (scene == &StartScene()) {
        throw std::logic_error("SceneManager::UnloadSceneAsync: the start scene '" + name +
                               "' is never unloaded");
    }
    // From now on FindScene passes over the scene, so a second request does not queue it again,
    // though its objects live until the end of the frame.
    scene->state = Scene::State::Unloading;
    if (activeScene == scene) SetActive(StartScene());
    auto operation = std::make_shared<AsyncOperation>(name);
    pendingUnloads.push_back({operation, scene});
    return operation;
}

void SceneManager::SetActiveScene(Scene& scene) {
    const bool ours =
        std::any_of(scenes.begin(), scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (!ours || !scene.IsLoaded()) {
        throw std::logic_error("SceneManager::SetActiveScene: scene '" + scene.Name() + "' is not loaded");
    }
    SetActive(scene);
}

// Keeps activeScene and the registry's default scene in step, so changes of the active scene go
// through here.
void SceneManager::SetActive(Scene& scene) {
    activeScene = &scene;
    world.GetServices().GetRegistry().SetDefaultScene(&scene);
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes) {
        if (scene->IsLoaded()) loaded.push_back(scene.get());
    }
    return loaded;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : scenes) {
        // Names may repeat; the scene that was added first wins.
        if (scene->IsLoaded() && scene->Name() == name) return scene.get();
    }
    return nullptr;
}

DisposablePtr SceneManager::AddListener(ISceneListener& listener) {
    listeners->push_back(&listener);
    // Held weakly, so disposing after the manager is gone does nothing. The removal takes out
    // every entry for this listener, even if it was added twice.
    std::weak_ptr<std::vector<ISceneListener*>> registered = listeners;
    return MakeDisposable([registered, &listener] {
        if (auto list = registered.lock())
            list->erase(std::remove(list->begin(), list->end(), &listener), list->end());
    });
}

void SceneManager::EndOfFrame(std::uint64_t frame) {
    // Every queued unload runs even when one throws; the first failure is rethrown after the loads.
    std::exception_ptr failure;
    // The queue is swapped for an empty one first, so an unload requested by a callback waits for
    // the next call instead of changing the list being walked.
    for (const PendingUnload& unload : std::exchange(pendingUnloads, {})) {
        try {
            Unload(unload);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    try {
        AdvanceHeadLoad(frame);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

void SceneManager::AdvanceHeadLoad(std::uint64_t frame) {
    if (pendingLoads.empty()) return;
    PendingLoad& head = pendingLoads.front();
    // With loadFrames at 3, a load requested in frame 10 is left alone in frame 10, shows 1/3
    // after frame 11 and 2/3 after 12, and completes in 13. Later requests count no frames until
    // they reach the head.
    if (frame <= head.requestFrame) return;
    ++head.framesLoaded;
    if (head.framesLoaded < loadFrames) {
        head.operation->SetProgress(static_cast<float>(head.framesLoaded) / static_cast<float>(loadFrames));
        return;
    }
    // Taken off the queue before completing: callbacks may request more loads, and a load that
    // throws is not tried again.
    const PendingLoad load = std::move(head);
    pendingLoads.pop_front();
    CompleteLoad(load);
}

void SceneManager::CompleteLoad(const PendingLoad& load) {
    const std::string& name = load.operation->SceneName();
    scenes.push_back(std::make_unique<Scene>(world.GetServices(), name, source->BuildIndexOf(name)));
    Scene& scene = *scenes.back();
    try {
        Populate(scene);
    } catch (...) {
        // A scene that failed to load does not stay half-made; the load's own failure is the one rethrown.
        try {
            scene.DestroyAllNow();
        } catch (const std::exception& error) {
            Log::Error("SceneManager: discarding scene '" + name +
                       "' after its load failed: " + error.what());
        }
        RemoveScene(scene);
        throw;
    }
    // Not reached after a failure, so the operation's callbacks run only for a scene that loaded.
    load.operation->Complete();
}

void SceneManager::Unload(const PendingUnload& unload) {
    Scene& scene = *unload.scene;
    // The unload completes even when a callback throws; the first failure is rethrown at the end.
    std::exception_ptr failure;
    const auto attempt = [&failure](auto&& step) {
        try {
            step();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    attempt([&] { scene.SetLive(false); });
    for (ISceneListener* listener : ListenersSnapshot()) attempt([&] { listener->OnSceneUnloading(scene); });
    attempt([&] { scene.DestroyAllNow(); });
    // Frees the scene, so the reference is dead from here and only the operation is used; its
    // callbacks no longer find the scene.
    RemoveScene(scene);
    unload.operation->Complete();
    if (failure) std::rethrow_exception(failure);
}

void SceneManager::RemoveScene(Scene& scene) {
    std::erase_if(scenes, [&](const std::unique_ptr<Scene>& owned) { return owned.get() == &scene; });
}

void SceneManager::TearDown() {
    pendingLoads.clear();
    pendingUnloads.clear();
    std::exception_ptr failure;
    const auto attempt = [&failure](auto&& step) {
        try {
            step();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    // Every scene is switched off before the first is destroyed, so OnDisable code still finds the
    // objects of other scenes. The two later passes go from the newest scene to the oldest.
    for (const auto& scene : scenes) attempt([&] { scene->SetLive(false); });
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        for (ISceneListener* listener : ListenersSnapshot())
            attempt([&] { listener->OnSceneUnloading(**scene); });
    }
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        attempt([&] { (*scene)->DestroyAllNow(); });
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine

#pragma once

// One running game: it owns the engine services (time, random, layers, scheduler, object registry),
// the scenes, the registered world systems and the frame loop.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/IClock.h"
#include "engine/core/IWorldSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldSettings.h"
#include "engine/tween/CurrentTweenRunner.h"

namespace engine {

class TweenSystem;
class World;

// Makes one world current: its scheduler and its tween runner together, so a delay or a tween made now
// belongs to that world. Scopes nest; the innermost wins.
class CurrentWorldScope {
public:
    explicit CurrentWorldScope(World& world);
    CurrentWorldScope(const CurrentWorldScope&) = delete;
    CurrentWorldScope& operator=(const CurrentWorldScope&) = delete;

private:
    CurrentSchedulerScope scheduler;
    CurrentTweenRunnerScope tweens;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Quits first when Quit was not called, so OnDisable and OnDestroy still run.
    ~World();

    Services& GetServices() { return services; }
    Time& GetTime() { return services.GetTime(); }
    Random& GetRandom() { return services.GetRandom(); }
    Scheduler& GetScheduler() { return services.GetScheduler(); }
    SceneManager& GetSceneManager() { return *sceneManager; }
    IClock& GetClock() { return *clock; }

    // Makes, owns and registers a system (hooks run in registration order) and provides it to the
    // services, so components find it with GetServices().Require<T>().
    template <class T, class... Args>
    T& AddSystem(Args&&... args);

    // Makes this world current for set-up work outside a frame (delays, tweens), as Step does.
    [[nodiscard]] CurrentWorldScope MakeCurrent() { return CurrentWorldScope(*this); }
    TweenRunner& GetTweenRunner();

    // One frame, in this order (the engine's systems in brackets, as the application registers them):
    //   1. systems' OnEarlyUpdate (input, then the UI event system)
    //   2. Start of the components that became active since the last frame
    //   3. fixed steps from the accumulated scaled time (0.02 s each, none at time scale 0), each:
    //      FixedUpdate, then systems' OnFixedStep (physics), then OnAfterFixedStep (triggers)
    //   4. systems' OnPreUpdate (the container's ticks), then Update
    //   5. the scheduler's due actions, then systems' OnUpdate (routines, tweens, navigation,
    //      animation), then OnAfterUpdate (the IK pass)
    //   6. LateUpdate, then systems' OnLateUpdate (the camera rig), then OnAfterLateUpdate (its
    //      after-update event)
    //   7. systems' OnRender
    //   8. end of frame: deferred destruction, then scene unloads and loads
    // While it runs (and while the world quits, pauses or populates its start scene) the world is current.
    // An exception from a component's callback is logged with the object's path and the component's
    // type, and the frame goes on with the next component.
    void Step();
    void Step(int frames);

    // OnApplicationPause(paused) to every active and enabled component, in hierarchy order, on a change.
    void Pause(bool paused);
    bool IsPaused() const { return paused; }

    // OnApplicationQuit to every active component, then OnDisable over every scene while the services
    // still live, then the scene listeners' OnSceneUnloading (last loaded first), then every object is
    // destroyed. Later steps are an error; quitting twice is harmless.
    void Quit();
    bool HasQuit() const { return quit; }

private:
    template <class... Args>
    void ForEachSystem(void (IWorldSystem::*hook)(Args...), Args... args);
    void RunFixedSteps();
    void RunDueActions();
    void RequireRunning(const char* operation) const;

    Services services;
    std::unique_ptr<IClock> clock;
    std::vector<std::unique_ptr<IWorldSystem>> systems;
    TweenSystem* tweenSystem = nullptr;
    std::unique_ptr<SceneManager> sceneManager;
    bool paused = false;
    bool quit = false;
};

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    static_assert(std::is_base_of_v<IWorldSystem, T>, "AddSystem<T>: T must implement engine::IWorldSystem");
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    services.Provide<T>(added);
    systems.push_back(std::move(system));
    return added;
}

template <class... Args>
void World::ForEachSystem(void (IWorldSystem::*hook)(Args...), Args... args) {
    // By index: a hook may register another system.
    for (std::size_t i = 0; i < systems.size(); ++i) (systems[i].get()->*hook)(args...);
}

}  // namespace engine

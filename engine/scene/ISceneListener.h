#pragma once

// Hears the steps of a scene's life that the floors above take part in (the dependency-injection floor
// builds a scene's scope when it loads and disposes it when it unloads; navigation bakes its mesh).

namespace engine {

class Scene;

class ISceneListener {
public:
    virtual ~ISceneListener() = default;

    // The scene's objects exist and none has awoken: the point to inject them.
    virtual void OnSceneBuilt(Scene& scene) { static_cast<void>(scene); }
    // Awake and OnEnable have run; the load's completion callbacks come next, Start at the next frame.
    virtual void OnSceneLoaded(Scene& scene) { static_cast<void>(scene); }
    // OnDisable has run over the scene; OnDestroy of its objects comes next.
    virtual void OnSceneUnloading(Scene& scene) { static_cast<void>(scene); }
};

}  // namespace engine

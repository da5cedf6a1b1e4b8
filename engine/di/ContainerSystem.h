#pragma once

// The container's part in a world: the project scope, a scope for every scene that carries a
// SceneContext, and the ticks of every live scope at the world's container-tick step.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/IWorldSystem.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"
#include "engine/di/SceneContext.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeList.h"
#include "engine/scene/ISceneListener.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace engine::di {

class ContainerSystem : public IWorldSystem, public ISceneListener {
public:
    // Register it with world.AddSystem<ContainerSystem>(world), and build the project scope, before the
    // start scene is populated; it listens to the scenes from then on.
    explicit ContainerSystem(World& world);
    // The world's container; throws std::logic_error when none was registered.
    static ContainerSystem& Of(World& world);
    ContainerSystem(const ContainerSystem&) = delete;
    ContainerSystem& operator=(const ContainerSystem&) = delete;
    // Tears the project scope down (the application has ended): its dispose hooks run last of all.
    ~ContainerSystem() override;

    // Once, before any scene scope: the installers in order, the build, then the initialise hooks.
    void BuildProjectScope(const std::vector<IInstaller*>& installers);
    Scope& ProjectScope() const { return *project; }
    // The scope of a scene that carries a SceneContext; null otherwise.
    Scope* SceneScope(const Scene& scene) const;

    // Every live scope in creation order, so parents before their children.
    void OnPreUpdate() override { ticking.TickAll(); }
    // Bindings and injection, before anything in the scene awakes.
    void OnSceneBuilt(Scene& scene) override;
    // Initialise hooks, before the load's completion callbacks and before any Start.
    void OnSceneLoaded(Scene& scene) override;
    // Dispose hooks, before the scene's objects are destroyed.
    void OnSceneUnloading(Scene& scene) override;

private:
    SceneContext* ContextOf(const Scene& scene) const;
    Scope& ParentScopeOf(const Scene& scene, const SceneContext& context) const;

    World& world;
    ScopeList ticking;
    std::unique_ptr<Scope> project;
    std::unordered_map<const Scene*, Ref<SceneContext>> contexts;
    DisposablePtr listening;
};

}  // namespace engine::di

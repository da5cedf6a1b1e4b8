#pragma once

// The world's navigation: when a scene with navigation-flagged colliders loads or unloads it rebuilds
// the mesh from every loaded scene, keeps the crowd of NavMeshAgent components on it, and each frame
// (navigation phase, scaled time) moves the agents and their objects.

#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/IWorldSystem.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ISceneListener.h"

namespace engine {

class NavMeshAgent;
class SceneManager;
class Services;

class NavigationSystem : public IWorldSystem, public ISceneListener {
public:
    NavigationSystem(Services& services, SceneManager& scenes, const NavMeshBuildSettings& settings = {});
    ~NavigationSystem() override;

    bool HasNavMesh() const { return mesh != nullptr; }
    // Throws std::logic_error when no mesh is built.
    const NavMesh& Mesh() const;
    // A miss (position = point) while no mesh is built.
    NavMeshHit SamplePosition(Vector3 point, float maxDistance, NavAreaMask mask = NavAreaMask::All()) const;
    // Rebuilds from the loaded scenes now; drops the mesh when they hold no walkable collider.
    void Rebuild();

    void OnUpdate() override;
    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Place(NavMeshAgent& agent);
    // An object moved since the crowd last placed it takes its agent along.
    void FollowMovedObject(NavMeshAgent& agent);
    void RebuildFrom(const std::vector<Scene*>& scenes);
    // The crowd the agent walks in, or null while it is out of one.
    NavCrowd* CrowdOf(const NavMeshAgent& agent) const;

    Services& services;
    SceneManager& scenes;
    NavMeshBuildSettings settings;
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
    // In registration order, so frames move them in the same order each run.
    std::vector<NavMeshAgent*> agents;
    DisposablePtr listening;
};

}  // namespace engine

/*
 * Keeps one mesh and one crowd for the loaded scenes and ties the registered agents to them.
 * Loading or unloading a scene with navigation sources rebuilds both from scratch and places every
 * agent anew, which drops their destinations. Each update first carries outside moves of objects
 * into the crowd, then steps it, then writes positions and facing back. The agent pointers are
 * borrowed, so an agent must unregister before it is destroyed.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSourceCollector.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Below this horizontal speed an agent keeps its facing.
constexpr float kTurningSpeed = 0.1f;

}  // namespace

NavigationSystem::NavigationSystem(Services& services, SceneManager& scenes,
                                   const NavMeshBuildSettings& settings)
    : services(services), scenes(scenes), settings(settings), listening(scenes.AddListener(*this)) {}

// Ends the scene notifications, which would otherwise reach a destroyed system.
NavigationSystem::~NavigationSystem() {
    listening->Dispose();
}

const NavMesh& NavigationSystem::Mesh() const {
    if (!mesh) {
        throw std::logic_error(
            "NavigationSystem::Mesh: no navigation mesh is built; no loaded scene has a walkable collider");
    }
    return *mesh;
}

// Unlike Mesh, this does not throw without a mesh but gives the same miss a built mesh would.
NavMeshHit NavigationSystem::SamplePosition(Vector3 point, float maxDistance, NavAreaMask mask) const {
    if (!mesh) {
        return {false, point, std::numeric_limits<float>::infinity(), 0};
    }
    return mesh->SamplePosition(point, maxDistance, mask);
}

void NavigationSystem::Rebuild() {
    RebuildFrom(scenes.LoadedScenes());
}

void NavigationSystem::OnUpdate() {
    if (!crowd) {
        return;
    }
    const float deltaTime = services.GetTime().DeltaTime();
    for (NavMeshAgent* agent : agents) {
        if (agent->id.IsValid()) {
            FollowMovedObject(*agent);
        }
    }
    crowd->Update(deltaTime);
    for (NavMeshAgent* agent : agents) {
        // An agent off the mesh leaves its object where it is, facing included.
        if (!agent->id.IsValid() || !crowd->IsOnNavMesh(agent->id)) {
            continue;
        }
        Transform& transform = agent->GetTransform();
        // A standing agent leaves its object alone, so its colliders are not pushed into physics again.
        const Vector3 placed = crowd->Position(agent->id) + Vector3::up * agent->baseOffset;
        if (placed != transform.Position()) transform.SetPosition(placed);
        agent->placedPosition = transform.Position();
        const Vector3 velocity = crowd->Velocity(agent->id);
        // Flattened so that walking up a slope does not tilt the object.
        const Vector3 heading{velocity.x, 0.0f, velocity.z};
        if (heading.Magnitude() > kTurningSpeed) {
            // The turn is limited per frame: at 120 degrees per second and a delta of 0.02 it is
            // at most 2.4 degrees.
            transform.SetRotation(Quaternion::RotateTowards(
                transform.Rotation(), Quaternion::LookRotation(heading), agent->angularSpeed * deltaTime));
        }
    }
}

void NavigationSystem::OnSceneLoaded(Scene& scene) {
    if (HoldsNavMeshSources(scene)) {
        Rebuild();
    }
}

void NavigationSystem::OnSceneUnloading(Scene& scene) {
    if (!HoldsNavMeshSources(scene)) {
        return;
    }
    std::vector<Scene*> remaining = scenes.LoadedScenes();
    // The scene being unloaded may still be listed as loaded, and its colliders must not enter the
    // new mesh. Erasing one that is not listed does nothing.
    std::erase(remaining, &scene);
    RebuildFrom(remaining);
}

// Before a mesh exists the agent only joins the list; RebuildFrom places it later.
void NavigationSystem::Register(NavMeshAgent& agent) {
    agent.system = this;
    agents.push_back(&agent);
    if (crowd) {
        Place(agent);
    }
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    if (crowd && agent.id.IsValid()) {
        crowd->RemoveAgent(agent.id);
    }
    agent.id = {};
    agent.system = nullptr;
    std::erase(agents, &agent);
}

// Needs a crowd. The id it overwrites must already be cleared or belong to a crowd that is gone,
// or the old agent would stay behind.
void NavigationSystem::Place(NavMeshAgent& agent) {
    agent.placedPosition = agent.GetTransform().Position();
    agent.id = crowd->AddAgent(agent.placedPosition - Vector3::up * agent.baseOffset, agent.params);
}

void NavigationSystem::FollowMovedObject(NavMeshAgent& agent) {
    const Vector3 position = agent.GetTransform().Position();
    if (position == agent.placedPosition) {
        return;
    }
    // Noted even if the warp below fails, so a failed one is not tried again until the object
    // moves once more.
    agent.placedPosition = position;
    // One that had arrived stays where it was put.
    const bool walking =
        crowd->PathPending(agent.id) ||
        (crowd->HasPath(agent.id) && crowd->RemainingDistance(agent.id) > crowd->StoppingDistance(agent.id));
    // Read before Warp, which clears it.
    const Vector3 destination = crowd->Destination(agent.id);
    if (crowd->Warp(agent.id, position - Vector3::up * agent.baseOffset) && walking) {
        crowd->SetDestination(agent.id, destination);
    }
}

void NavigationSystem::RebuildFrom(const std::vector<Scene*>& sources) {
    // The crowd goes before the mesh it walks on. Ids are cleared before building, so if Build
    // throws, agents read as being out of a crowd instead of holding stale ids.
    crowd.reset();
    mesh.reset();
    for (NavMeshAgent* agent : agents) {
        agent->id = {};
    }
    const NavMeshBuildInput input = CollectNavMeshSources(sources);
    // Obstacles alone give no ground, and Build throws when nothing is walkable; a world without a
    // mesh is a normal state here.
    if (input.walkable.empty()) {
        return;
    }
    mesh = std::make_unique<NavMesh>(NavMesh::Build(input, settings));
    crowd = std::make_unique<NavCrowd>(*mesh);
    for (NavMeshAgent* agent : agents) {
        Place(*agent);
    }
}

NavCrowd* NavigationSystem::CrowdOf(const NavMeshAgent& agent) const {
    return crowd && agent.id.IsValid() ? crowd.get() : nullptr;
}

}  // namespace engine

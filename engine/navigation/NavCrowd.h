#pragma once

// Agents walking on a NavMesh with DetourCrowd: destinations, steering with avoidance, stopping
// distance and warps. Update(dt) moves every enabled agent; the mesh must outlive the crowd.
//
// Remaining distance: 0 with no destination; while the path is pending, the straight-line distance to
// the destination; then the length of the path left to walk; after arrival, the straight-line
// distance to where the path ends.

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine {

class NavCrowd {
public:
    explicit NavCrowd(const NavMesh& mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Placed on the mesh point nearest position within reach on an area its mask allows, else left off
    // the mesh where it is.
    // Throws std::length_error when the crowd is full, std::invalid_argument for a too wide agent.
    NavAgentId AddAgent(Vector3 position, const NavAgentParams& params = {});
    void RemoveAgent(NavAgentId agent);
    // Every call taking an id throws std::invalid_argument for an id this crowd does not hold.
    bool Contains(NavAgentId agent) const;

    // A disabled agent stands still and ignores moves; enabling places it again where it was and
    // clears its destination.
    void SetEnabled(NavAgentId agent, bool enabled);
    bool IsEnabled(NavAgentId agent) const;
    void SetSpeed(NavAgentId agent, float speed);
    float Speed(NavAgentId agent) const;
    void SetStoppingDistance(NavAgentId agent, float distance);
    float StoppingDistance(NavAgentId agent) const;
    // An agent off the mesh is placed again where it is under the new mask. Throws std::length_error
    // when 16 other masks are already in use.
    void SetAreaMask(NavAgentId agent, NavAreaMask mask);
    NavAreaMask AreaMask(NavAgentId agent) const;

    // False, changing nothing, for a disabled or off-mesh agent or when no mesh point lies within the
    // destination reach; otherwise the path is pending until the next Update plans it.
    bool SetDestination(NavAgentId agent, Vector3 destination);
    // The mesh point the agent was last sent to.
    Vector3 Destination(NavAgentId agent) const;
    void ResetPath(NavAgentId agent);
    bool PathPending(NavAgentId agent) const;
    bool HasPath(NavAgentId agent) const;
    float RemainingDistance(NavAgentId agent) const;
    bool IsOnNavMesh(NavAgentId agent) const;
    // Moves the agent to the mesh point nearest position and clears its destination; false when none
    // is within reach (the agent is then off the mesh) or the agent is disabled (nothing happens).
    bool Warp(NavAgentId agent, Vector3 position);
    Vector3 Position(NavAgentId agent) const;
    Vector3 Velocity(NavAgentId agent) const;

    // Plans pending paths, steers and moves the agents, and stops those that arrived. A zero delta
    // moves nothing.
    void Update(float deltaTime);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine

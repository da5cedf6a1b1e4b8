#pragma once

// Walks its object over the world's navigation mesh: while active and enabled it is an agent of the
// NavigationSystem's crowd, which moves the object's position (base offset above the mesh) and turns
// it towards where it walks each frame. Moving the object from elsewhere moves the agent with it: at the
// next navigation step it is warped to the mesh point nearest the new place and, unless it had arrived,
// walks on to its destination from there. While disabled, or before a mesh exists, moves are ignored:
// SetDestination and Warp return false, distances read 0 and velocity zero.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine {

class NavCrowd;
class NavigationSystem;

class NavMeshAgent : public Component {
public:
    static void DescribeFields(FieldTable<NavMeshAgent>& table);

    NavMeshAgent() : Component(Phase::None) {}

    float Speed() const { return params.speed; }
    void SetSpeed(float speed);
    float StoppingDistance() const { return params.stoppingDistance; }
    void SetStoppingDistance(float distance);
    NavAreaMask AreaMask() const { return params.areaMask; }
    void SetAreaMask(NavAreaMask mask);
    // Size and acceleration apply from the next time the agent is enabled.
    const NavAgentParams& Params() const { return params; }
    void SetParams(const NavAgentParams& agentParams) { params = agentParams; }
    // Degrees per second the object turns towards its walking direction.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    float BaseOffset() const { return baseOffset; }
    void SetBaseOffset(float height) { baseOffset = height; }

    bool SetDestination(Vector3 destination);
    Vector3 Destination() const;
    void ResetPath();
    bool PathPending() const;
    bool HasPath() const;
    // See NavCrowd for what it reads at each stage of a path.
    float RemainingDistance() const;
    bool IsOnNavMesh() const;
    bool Warp(Vector3 position);
    Vector3 Velocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    // The crowd it walks in, or null while it is out of one.
    NavCrowd* Crowd() const;

    NavigationSystem* system = nullptr;
    NavAgentId id;
    NavAgentParams params;
    // Where the object stood when the crowd last placed or moved it, to tell moves made by others.
    Vector3 placedPosition;
    float angularSpeed = 120.0f;
    float baseOffset = 0.0f;
};

}  // namespace engine

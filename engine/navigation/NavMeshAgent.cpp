/*
 * Passes each call on to the crowd the navigation system currently runs, looked up anew every time
 * because a rebuild replaces both the crowd and the agent's id. Speed, stopping distance and area
 * mask are also kept in params, from which the agent is set up when it is next placed. The crowd
 * works at mesh height: Warp takes the base offset off on the way in, and positions read back have
 * it added.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Without a crowd the value is just remembered; it takes effect when the system places the agent
// with these params.
void NavMeshAgent::SetSpeed(float speed) {
    if (NavCrowd* crowd = Crowd()) {
        crowd->SetSpeed(id, speed);
    }
    params.speed = speed;
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    if (NavCrowd* crowd = Crowd()) {
        crowd->SetStoppingDistance(id, distance);
    }
    params.stoppingDistance = distance;
}

// The crowd goes first because it throws when too many masks are in use; params then still hold
// the old mask, in agreement with the crowd.
void NavMeshAgent::SetAreaMask(NavAreaMask mask) {
    if (NavCrowd* crowd = Crowd()) {
        crowd->SetAreaMask(id, mask);
    }
    params.areaMask = mask;
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->SetDestination(id, destination);
}

// Out of a crowd the object's own position is returned, so the caller sees a destination already
// reached. With a base offset of 1, a mesh point at height 0 reads as height 1.
Vector3 NavMeshAgent::Destination() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->Destination(id) + Vector3::up * baseOffset : GetTransform().Position();
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* crowd = Crowd()) {
        crowd->ResetPath(id);
    }
}

bool NavMeshAgent::PathPending() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->PathPending(id);
}

bool NavMeshAgent::HasPath() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->HasPath(id);
}

float NavMeshAgent::RemainingDistance() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->RemainingDistance(id) : 0.0f;
}

bool NavMeshAgent::IsOnNavMesh() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->IsOnNavMesh(id);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavCrowd* crowd = Crowd();
    if (crowd == nullptr || !crowd->Warp(id, position - Vector3::up * baseOffset)) {
        return false;
    }
    GetTransform().SetPosition(crowd->Position(id) + Vector3::up * baseOffset);
    // Records the new place so that the next navigation step does not take this warp for a move
    // made by others and warp again, which would clear a destination set in between. It is read
    // back from the transform because the later comparison is exact.
    placedPosition = GetTransform().Position();
    return true;
}

Vector3 NavMeshAgent::Velocity() const {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->Velocity(id) : Vector3::zero;
}

// Null while unregistered, and also while registered but without a valid id, as when no mesh is
// built.
NavCrowd* NavMeshAgent::Crowd() const {
    return system != nullptr ? system->CrowdOf(*this) : nullptr;
}

void NavMeshAgent::OnEnable() {
    GetServices().Require<NavigationSystem>().Register(*this);
}

// The system pointer is set by Register and cleared by Unregister, so an agent that is not
// registered has nothing to undo.
void NavMeshAgent::OnDisable() {
    if (system != nullptr) {
        system->Unregister(*this);
    }
}

namespace {

// The agent's size and acceleration live in its parameter block.
template <float NavAgentParams::*Member>
void DescribeParameter(FieldTable<NavMeshAgent>& table, std::string_view name) {
    table.Property(
        name, [](const NavMeshAgent& agent) { return agent.Params().*Member; },
        [](NavMeshAgent& agent, float value) {
            // Changes one member in a copy of the whole block, so the others keep their values.
            // SetParams does not touch the crowd, so the new value waits until the agent is placed
            // again.
            NavAgentParams params = agent.Params();
            params.*Member = value;
            agent.SetParams(params);
        });
}

}  // namespace

void NavMeshAgent::DescribeFields(FieldTable<NavMeshAgent>& table) {
    table.Property("speed", &NavMeshAgent::Speed, &NavMeshAgent::SetSpeed)
        .Property("stoppingDistance", &NavMeshAgent::StoppingDistance, &NavMeshAgent::SetStoppingDistance)
        .Property("angularSpeed", &NavMeshAgent::AngularSpeed, &NavMeshAgent::SetAngularSpeed)
        .Property("baseOffset", &NavMeshAgent::BaseOffset, &NavMeshAgent::SetBaseOffset);
    DescribeParameter<&NavAgentParams::radius>(table, "radius");
    DescribeParameter<&NavAgentParams::height>(table, "height");
    DescribeParameter<&NavAgentParams::acceleration>(table, "acceleration");
    // Navigation areas have no names, so the mask is its bits (-1: every area).
    table.Property(
        "areaMask", [](const NavMeshAgent& agent) { return static_cast<int>(agent.AreaMask().bits); },
        [](NavMeshAgent& agent, int bits) {
            // The casts keep all 32 bits: -1 becomes 0xFFFFFFFF, and a mask with the top bit set
            // shows as a negative number.
            agent.SetAreaMask(NavAreaMask{static_cast<std::uint32_t>(bits)});
        });
}

}  // namespace engine

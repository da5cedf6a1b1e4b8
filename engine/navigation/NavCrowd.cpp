/*
 * Steers agents over a navigation mesh with DetourCrowd and keeps a record of its own for each, so
 * settings and position survive while an agent is out of the crowd. Public calls find the record
 * by id, then bring record and Detour agent into step. SetDestination snaps a point to the mesh
 * and requests a path, which Detour works out during later Update calls. Update advances the
 * crowd, then checks for arrivals and turns agents without a target to standing.
 */
#include "engine/navigation/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/navigation/detail/CorridorDistance.h"
#include "engine/navigation/detail/DetourConversions.h"
#include "engine/navigation/detail/FilterSlots.h"
#include "engine/navigation/detail/NavMeshData.h"

namespace engine {

using navigation_detail::DetourPoint;
using navigation_detail::FromDetour;

namespace {

constexpr int kQueryNodes = 512;
// Detour slows agents in proportion to the distance left, so a stopping distance of 0 needs a floor.
constexpr float kArrivalTolerance = 0.05f;
constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// dtAllocCrowd uses Detour's own allocator, so the crowd must be released with dtFreeCrowd, not
// delete.
struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

std::string Where(const char* method) {
    return std::string("NavCrowd::") + method;
}

// Comparisons with NaN are false, so the negated test refuses NaN along with negatives; infinity
// passes it and is caught by isfinite.
void RequireNonNegative(float value, const char* what, const char* method) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(Where(method) + ": " + what + " must be finite and not negative, got " +
                                    std::to_string(value));
    }
}

// Covers a target from its request until Detour has a path; the state moves on inside
// crowd->update, so a new destination stays pending at least until the next Update.
bool IsPendingState(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Outlives the agent's stay in the Detour crowd: a disabled agent keeps its settings, filter slot
// and last position. arrived is set only while hasDestination is true.
struct AgentRecord {
    NavAgentId id;
    NavAgentParams params;
    bool enabled = true;
    // Slot in the Detour crowd, -1 while disabled.
    int crowdIndex = -1;
    int filterSlot = 0;
    // Where the agent was when it last left the crowd.
    Vector3 position;
    bool hasDestination = false;
    // What the Detour crowd was last told: an agent with nothing to walk to only keeps others off.
    bool standing = true;
    // The requested point after snapping to the mesh; meaningful only while hasDestination is
    // true.
    Vector3 destination;
    bool arrived = false;
    // End of the corridor, saved on arrival because Detour drops it once the target is reset.
    Vector3 pathEnd;
};

}  // namespace

struct NavCrowd::Impl {
    Impl(const NavMesh& navMesh, const NavCrowdSettings& crowdSettings)
        : mesh(navMesh.Data()), settings(crowdSettings), crowd(dtAllocCrowd()) {
        if (!crowd || !crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.mesh.get())) {
            throw std::runtime_error("NavCrowd: DetourCrowd could not be set up for " +
                                     std::to_string(settings.maxAgents) + " agents");
        }
        query = navigation_detail::MakeQuery(*mesh.mesh, kQueryNodes);
        // Coarse velocity sampling keeps hundreds of agents cheap.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 1;
        // CrowdParams selects set 0 through obstacleAvoidanceType, so this tuning applies to the
        // agents placed here.
        crowd->setObstacleAvoidanceParams(0, &avoidance);
    }

    // The reference survives adding or removing other agents, since std::map nodes do not move,
    // and ends when this id is erased.
    AgentRecord& Find(NavAgentId id, const char* method) {
        const auto found = agents.find(id.value);
        if (found == agents.end()) {
            throw std::invalid_argument(Where(method) + ": unknown agent id " + std::to_string(id.value));
        }
        return found->second;
    }

    void ValidateParams(const NavAgentParams& params, const char* method) const {
        RequireNonNegative(params.radius, "radius", method);
        RequireNonNegative(params.speed, "speed", method);
        RequireNonNegative(params.acceleration, "acceleration", method);
        RequireNonNegative(params.stoppingDistance, "stopping distance", method);
        // NaN has been refused above; here it would compare false and slip past the limit.
        if (params.radius > settings.maxAgentRadius) {
            throw std::invalid_argument(Where(method) + ": radius " + std::to_string(params.radius) +
                                        " is wider than the crowd's limit " +
                                        std::to_string(settings.maxAgentRadius));
        }
        if (!(params.height > 0.0f)) {
            throw std::invalid_argument(Where(method) + ": height must be positive, got " +
                                        std::to_string(params.height));
        }
    }

    dtCrowdAgentParams CrowdParams(const AgentRecord& agent) const {
        dtCrowdAgentParams params{};
        params.radius = agent.params.radius;
        params.height = agent.params.height;
        params.maxAcceleration = agent.params.acceleration;
        params.maxSpeed = agent.params.speed;
        // The floor keeps both ranges above zero for a radius of 0. Radius 0.5 gives ranges of 6
        // and 15 metres, radius 0 gives 1.2 and 3.
        const float reach = std::max(agent.params.radius, 0.1f);
        params.collisionQueryRange = reach * 12.0f;
        params.pathOptimizationRange = reach * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = kUpdateFlags;
        if (agent.standing) {
            // Without a target Detour steers nothing and avoidance would pick the zero velocity it is
            // given; the neighbours it needs are those it can overlap, which collisions push apart.
            params.collisionQueryRange = std::max(agent.params.radius + settings.maxAgentRadius, 0.1f);
            params.updateFlags = 0;
        }
        params.obstacleAvoidanceType = 0;
        params.queryFilterType = static_cast<unsigned char>(agent.filterSlot);
        return params;
    }

    // Writes the mask's polygon flags into the crowd filter with the same index as the slot. Each
    // call must be matched by one Release.
    int AcquireFilter(NavAreaMask mask) {
        const int slot = filters.Acquire(mask);
        crowd->getEditableFilter(slot)->setIncludeFlags(mesh.areaFlags.FlagsFor(mask));
        crowd->getEditableFilter(slot)->setExcludeFlags(0);
        return slot;
    }

    // standing is set first because CrowdParams reads it, and a new agent has no target. addAgent
    // snaps to the nearest allowed mesh point, so the position is read back. An agent that finds
    // no polygon still takes a slot, in the invalid state IsOnNavMesh tests for.
    void Place(AgentRecord& agent, Vector3 position) {
        agent.standing = true;
        const dtCrowdAgentParams params = CrowdParams(agent);
        agent.crowdIndex = crowd->addAgent(DetourPoint(position), &params);
        if (agent.crowdIndex < 0) {
            throw std::length_error("NavCrowd: the crowd is full (" + std::to_string(settings.maxAgents) +
                                    " agents)");
        }
        agent.position = FromDetour(crowd->getAgent(agent.crowdIndex)->npos);
    }

    // The position is saved before removeAgent gives up the slot. The destination is cleared even
    // if the agent was already out of the crowd.
    void Unplace(AgentRecord& agent) {
        if (agent.crowdIndex >= 0) {
            agent.position = FromDetour(crowd->getAgent(agent.crowdIndex)->npos);
            crowd->removeAgent(agent.crowdIndex);
            agent.crowdIndex = -1;
        }
        ClearDestination(agent);
    }

    static void ClearDestination(AgentRecord& agent) {
        agent.hasDestination = false;
        agent.arrived = false;
    }

    const dtCrowdAgent* CrowdAgent(const AgentRecord& agent) const {
        return agent.crowdIndex >= 0 ? crowd->getAgent(agent.crowdIndex) : nullptr;
    }

    void PushParams(const AgentRecord& agent) {
        if (agent.crowdIndex >= 0) {
            const dtCrowdAgentParams params = CrowdParams(agent);
            crowd->updateAgentParameters(agent.crowdIndex, &params);
        }
    }

    // Tells Detour whether the agent stands or walks, when that changed.
    void SetStanding(AgentRecord& agent, bool standing) {
        if (agent.standing == standing) return;
        agent.standing = standing;
        PushParams(agent);
    }

    // Ends the walk once the path left is within the stopping distance. Agents that have arrived
    // are skipped, so one pushed away later does not walk back.
    void StopIfArrived(AgentRecord& agent) {
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent);
        if (crowdAgent == nullptr || !agent.hasDestination || agent.arrived ||
            crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) {
            return;
        }
        // A corridor short of the goal polygon is still being extended, unless the goal is unreachable.
        if (crowdAgent->corridor.getLastPoly() != crowdAgent->targetRef && !crowdAgent->partial) {
            return;
        }
        // A stopping distance of 0 becomes 0.05, while 2 stays 2.
        const float tolerance = std::max(agent.params.stoppingDistance, kArrivalTolerance);
        if (navigation_detail::PathLengthWithin(*query, *crowdAgent, tolerance) > tolerance) {
            return;
        }
        dtCrowdAgent* editable = crowd->getEditableAgent(agent.crowdIndex);
        agent.pathEnd = FromDetour(editable->corridor.getTarget());
        crowd->resetMoveTarget(agent.crowdIndex);
        // resetMoveTarget leaves the current velocity, so without this the agent would brake
        // gradually and slide on past its stopping point.
        dtVset(editable->vel, 0.0f, 0.0f, 0.0f);
        dtVset(editable->nvel, 0.0f, 0.0f, 0.0f);
        dtVset(editable->dvel, 0.0f, 0.0f, 0.0f);
        editable->desiredSpeed = 0.0f;
        agent.arrived = true;
    }

    // Held by reference, so the mesh data must outlive the crowd.
    const navigation_detail::NavMeshData& mesh;
    NavCrowdSettings settings;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    navigation_detail::DetourQueryPtr query;
    navigation_detail::FilterSlots filters;
    // Ordered by id, so updates visit agents in the same order each run.
    std::map<std::uint32_t, AgentRecord> agents;
    // Starts at 1 because 0 marks an invalid NavAgentId.
    std::uint32_t nextId = 1;
};

NavCrowd::NavCrowd(const NavMesh& mesh, const NavCrowdSettings& settings)
    : impl(std::make_unique<Impl>(mesh, settings)) {}

// Defined here because destroying Impl needs its complete type.
NavCrowd::~NavCrowd() = default;

// Place needs the filter slot, so it is acquired first and handed back if Place throws, as it does
// when the crowd is full. nextId advances only after success, so a failed call uses up no id.
NavAgentId NavCrowd::AddAgent(Vector3 position, const NavAgentParams& params) {
    impl->ValidateParams(params, "AddAgent");
    AgentRecord agent;
    agent.id = NavAgentId{impl->nextId};
    agent.params = params;
    agent.filterSlot = impl->AcquireFilter(params.areaMask);
    try {
        impl->Place(agent, position);
    } catch (...) {
        impl->filters.Release(agent.filterSlot);
        throw;
    }
    ++impl->nextId;
    impl->agents.emplace(agent.id.value, agent);
    return agent.id;
}

// The filter is released only once the agent has left the crowd, and erase comes last because
// agent refers into the map.
void NavCrowd::RemoveAgent(NavAgentId id) {
    AgentRecord& agent = impl->Find(id, "RemoveAgent");
    impl->Unplace(agent);
    impl->filters.Release(agent.filterSlot);
    impl->agents.erase(id.value);
}

bool NavCrowd::Contains(NavAgentId id) const {
    return impl->agents.contains(id.value);
}

// Disabling frees the crowd slot and drops the destination; enabling starts from the saved
// position with nothing to walk to. The early return avoids adding the same agent twice.
void NavCrowd::SetEnabled(NavAgentId id, bool enabled) {
    AgentRecord& agent = impl->Find(id, "SetEnabled");
    if (agent.enabled == enabled) {
        return;
    }
    agent.enabled = enabled;
    if (enabled) {
        impl->Place(agent, agent.position);
    } else {
        impl->Unplace(agent);
    }
}

bool NavCrowd::IsEnabled(NavAgentId id) const {
    return impl->Find(id, "IsEnabled").enabled;
}

void NavCrowd::SetSpeed(NavAgentId id, float speed) {
    AgentRecord& agent = impl->Find(id, "SetSpeed");
    RequireNonNegative(speed, "speed", "SetSpeed");
    agent.params.speed = speed;
    impl->PushParams(agent);
}

float NavCrowd::Speed(NavAgentId id) const {
    return impl->Find(id, "Speed").params.speed;
}

// Needs no push to Detour, as StopIfArrived reads it on the next Update. An agent that has arrived
// stays so even if the distance shrinks.
void NavCrowd::SetStoppingDistance(NavAgentId id, float distance) {
    AgentRecord& agent = impl->Find(id, "SetStoppingDistance");
    RequireNonNegative(distance, "stopping distance", "SetStoppingDistance");
    agent.params.stoppingDistance = distance;
}

float NavCrowd::StoppingDistance(NavAgentId id) const {
    return impl->Find(id, "StoppingDistance").params.stoppingDistance;
}

void NavCrowd::SetAreaMask(NavAgentId id, NavAreaMask mask) {
    AgentRecord& agent = impl->Find(id, "SetAreaMask");
    // Acquired before the old slot is released, so a failed acquire leaves the agent on its old
    // filter.
    const int slot = impl->AcquireFilter(mask);
    impl->filters.Release(agent.filterSlot);
    agent.filterSlot = slot;
    agent.params.areaMask = mask;
    impl->PushParams(agent);
    // Placement honours the mask, so an agent that found no allowed ground may find it now.
    if (agent.crowdIndex >= 0 && !IsOnNavMesh(id)) {
        const Vector3 position = Position(id);
        impl->Unplace(agent);
        impl->Place(agent, position);
    }
}

NavAreaMask NavCrowd::AreaMask(NavAgentId id) const {
    return impl->Find(id, "AreaMask").params.areaMask;
}

// Looks for the nearest polygon the agent's filter allows within destinationReach. The record
// changes only after Detour accepts the request, so a call that returns false keeps any earlier
// destination.
bool NavCrowd::SetDestination(NavAgentId id, Vector3 destination) {
    AgentRecord& agent = impl->Find(id, "SetDestination");
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
    if (!agent.enabled || crowdAgent == nullptr || crowdAgent->state == DT_CROWDAGENT_STATE_INVALID) {
        return false;
    }
    dtPolyRef target = 0;
    float onMesh[3];
    impl->query->findNearestPoly(DetourPoint(destination), DetourPoint(impl->settings.destinationReach),
                                 impl->crowd->getFilter(agent.filterSlot), &target, onMesh);
    if (target == 0 || !impl->crowd->requestMoveTarget(agent.crowdIndex, target, onMesh)) {
        return false;
    }
    impl->SetStanding(agent, false);
    agent.hasDestination = true;
    agent.arrived = false;
    agent.destination = FromDetour(onMesh);
    return true;
}

Vector3 NavCrowd::Destination(NavAgentId id) const {
    const AgentRecord& agent = impl->Find(id, "Destination");
    return agent.hasDestination ? agent.destination : Position(id);
}

// Velocity is left alone, so unlike on arrival the agent brakes over the following updates; the
// next Update marks it as standing.
void NavCrowd::ResetPath(NavAgentId id) {
    AgentRecord& agent = impl->Find(id, "ResetPath");
    if (agent.crowdIndex >= 0) {
        impl->crowd->resetMoveTarget(agent.crowdIndex);
    }
    Impl::ClearDestination(agent);
}

bool NavCrowd::PathPending(NavAgentId id) const {
    const AgentRecord& agent = impl->Find(id, "PathPending");
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
    return agent.hasDestination && !agent.arrived && crowdAgent != nullptr &&
           IsPendingState(crowdAgent->targetState);
}

// Arrival resets Detour's target, so the arrived flag keeps this true until the destination is
// cleared or replaced.
bool NavCrowd::HasPath(NavAgentId id) const {
    const AgentRecord& agent = impl->Find(id, "HasPath");
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
    return agent.hasDestination && crowdAgent != nullptr &&
           (agent.arrived || crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID);
}

// Measures a straight line to the destination while the path is pending, the corridor while
// walking, and a straight line to pathEnd after arrival. The pending value can be shorter than the
// real path, so check PathPending before reading it as near.
float NavCrowd::RemainingDistance(NavAgentId id) const {
    const AgentRecord& agent = impl->Find(id, "RemainingDistance");
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
    if (!agent.hasDestination || crowdAgent == nullptr) {
        return 0.0f;
    }
    const Vector3 position = FromDetour(crowdAgent->npos);
    if (agent.arrived) {
        return Vector3::Distance(position, agent.pathEnd);
    }
    if (IsPendingState(crowdAgent->targetState)) {
        return Vector3::Distance(position, agent.destination);
    }
    if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        return navigation_detail::CorridorLength(*impl->query, *crowdAgent);
    }
    return 0.0f;
}

bool NavCrowd::IsOnNavMesh(NavAgentId id) const {
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(impl->Find(id, "IsOnNavMesh"));
    return crowdAgent != nullptr && crowdAgent->state != DT_CROWDAGENT_STATE_INVALID;
}

// Leaving and rejoining the crowd starts a new corridor and drops the destination. The freed slot
// makes room for Place even in a full crowd. For an enabled agent, false means it was re-placed
// but found no mesh.
bool NavCrowd::Warp(NavAgentId id, Vector3 position) {
    AgentRecord& agent = impl->Find(id, "Warp");
    if (!agent.enabled) {
        return false;
    }
    impl->Unplace(agent);
    impl->Place(agent, position);
    return IsOnNavMesh(id);
}

Vector3 NavCrowd::Position(NavAgentId id) const {
    const AgentRecord& agent = impl->Find(id, "Position");
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
    return crowdAgent != nullptr ? FromDetour(crowdAgent->npos) : agent.position;
}

Vector3 NavCrowd::Velocity(NavAgentId id) const {
    const dtCrowdAgent* crowdAgent = impl->CrowdAgent(impl->Find(id, "Velocity"));
    return crowdAgent != nullptr ? FromDetour(crowdAgent->vel) : Vector3::zero;
}

void NavCrowd::Update(float deltaTime) {
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) {
        throw std::invalid_argument(Where("Update") + ": deltaTime must be finite and not negative, got " +
                                    std::to_string(deltaTime));
    }
    // A zero step changes nothing, not even an arrival or standing switch still due.
    if (deltaTime == 0.0f) {
        return;
    }
    impl->crowd->update(deltaTime, nullptr);
    // Runs after the crowd has moved, so arrival is judged on the new positions. StopIfArrived
    // comes before the target check because it clears the target, letting an arriving agent turn
    // to standing in the same Update.
    for (auto& entry : impl->agents) {
        AgentRecord& agent = entry.second;
        impl->StopIfArrived(agent);
        const dtCrowdAgent* crowdAgent = impl->CrowdAgent(agent);
        if (crowdAgent != nullptr && crowdAgent->targetState == DT_CROWDAGENT_TARGET_NONE) {
            impl->SetStanding(agent, true);
        }
    }
}

}  // namespace engine

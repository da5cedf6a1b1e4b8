#pragma once

// How far a crowd agent still has to walk along its corridor.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace engine::navigation_detail {

// Along the straight-path corners from the agent to the corridor's end.
float CorridorLength(const dtNavMeshQuery& query, const dtCrowdAgent& agent);

// The same length when it is at most limit, some larger value otherwise; the crowd's cached corners
// answer first, so agents far from their goal cost little.
float PathLengthWithin(const dtNavMeshQuery& query, const dtCrowdAgent& agent, float limit);

}  // namespace engine::navigation_detail

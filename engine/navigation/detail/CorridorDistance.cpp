/*
 * Measures the remaining walk of a crowd agent by summing straight segments between path corners.
 * PathLengthWithin tries the few corners the crowd has cached and falls back on CorridorLength,
 * which runs a full straight-path search, only when those neither pass the limit nor reach the
 * end.
 */
#include "engine/navigation/detail/CorridorDistance.h"

#include <vector>

#include "engine/navigation/detail/DetourConversions.h"

namespace engine::navigation_detail {
namespace {

constexpr int kMaxStraightPath = 256;

}  // namespace

float CorridorLength(const dtNavMeshQuery& query, const dtCrowdAgent& agent) {
    const dtPathCorridor& corridor = agent.corridor;
    std::vector<float> corners(kMaxStraightPath * 3);
    std::vector<unsigned char> flags(kMaxStraightPath);
    int count = 0;
    // The status is not checked: if no corners come back, count is 0 and the straight estimate
    // below supplies the whole length.
    query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                           corridor.getPathCount(), corners.data(), flags.data(), nullptr, &count,
                           kMaxStraightPath);
    Vector3 from = FromDetour(agent.npos);
    float length = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = FromDetour(&corners[i * 3]);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    // A path longer than the corner buffer ends with a straight estimate.
    if (count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        length += Vector3::Distance(from, FromDetour(corridor.getTarget()));
    }
    return length;
}

float PathLengthWithin(const dtNavMeshQuery& query, const dtCrowdAgent& agent, float limit) {
    Vector3 from = FromDetour(agent.npos);
    float length = 0.0f;
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = FromDetour(&agent.cornerVerts[i * 3]);
        length += Vector3::Distance(from, corner);
        from = corner;
        // Segments only add length, so a partial sum above the limit already answers the question
        // without a search.
        if (length > limit) {
            return length;
        }
    }
    // The crowd caches only the next few corners. The end flag on the last one tells whether their
    // sum covers the whole path.
    const bool cornersReachEnd =
        agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return cornersReachEnd ? length : CorridorLength(query, agent);
}

}  // namespace engine::navigation_detail

/*
 * Sets up the Detour query, area filter and search box that work on one built mesh.
 */
#include "engine/navigation/detail/NavMeshData.h"

#include <algorithm>
#include <stdexcept>

namespace engine::navigation_detail {

DetourQueryPtr MakeQuery(const dtNavMesh& mesh, int maxNodes) {
    DetourQueryPtr query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(&mesh, maxNodes))) {
        throw std::runtime_error("NavMesh: could not set up a Detour query with " + std::to_string(maxNodes) +
                                 " nodes");
    }
    return query;
}

dtQueryFilter NavMeshData::FilterFor(NavAreaMask mask) const {
    dtQueryFilter filter;
    // A polygon passes when it shares a bit with these flags, so a mask without any area of this
    // mesh lets nothing through.
    filter.setIncludeFlags(areaFlags.FlagsFor(mask));
    filter.setExcludeFlags(0);
    return filter;
}

Vector3 NavMeshData::ProjectionExtents() const {
    // Small agents still search at least 1 m each way: a radius of 0.3 gives 1.0 rather than 0.6,
    // and 0.8 gives 1.6.
    const float across = std::max(2.0f * settings.agentRadius, 1.0f);
    return {across, std::max(settings.agentHeight, 1.0f), across};
}

}  // namespace engine::navigation_detail

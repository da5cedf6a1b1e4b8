#pragma once

// The Detour objects behind one NavMesh; private to the navigation folder.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/detail/AreaFlagTable.h"

namespace engine::navigation_detail {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};

struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;

// Throws std::runtime_error when Detour cannot allocate the search.
DetourQueryPtr MakeQuery(const dtNavMesh& mesh, int maxNodes);

struct NavMeshData {
    DetourMeshPtr mesh;
    // Search scratch space; const queries still write it, so one mesh serves one thread.
    DetourQueryPtr query;
    AreaFlagTable areaFlags;
    NavMeshBuildSettings settings;
    Bounds bounds;
    int polygonCount = 0;

    dtQueryFilter FilterFor(NavAreaMask mask) const;
    // Half size of the box searched to move a point onto the mesh for paths and destinations.
    Vector3 ProjectionExtents() const;
};

}  // namespace engine::navigation_detail

#pragma once

// The Recast pipeline: level boxes -> voxels -> regions -> polygons -> a single-tile Detour mesh.

#include <memory>

#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/detail/NavMeshData.h"

namespace engine::navigation_detail {

std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildInput& input,
                                              const NavMeshBuildSettings& settings);

}  // namespace engine::navigation_detail

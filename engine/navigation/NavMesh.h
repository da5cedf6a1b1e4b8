#pragma once

// A navigation mesh built with Recast from level boxes, and the Detour queries on it: nearest point
// within a distance and area mask, and paths.

#include <memory>

#include "engine/navigation/NavigationTypes.h"

namespace engine {

namespace navigation_detail {
struct NavMeshData;
}

class NavMesh {
public:
    // Throws std::runtime_error naming the build stage that failed, and when nothing is walkable;
    // std::invalid_argument for an area outside 0..31 or more than 16 distinct walkable areas.
    static NavMesh Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});

    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    // The mesh point nearest point (straight-line distance) within maxDistance on an area in mask.
    NavMeshHit SamplePosition(Vector3 point, float maxDistance, NavAreaMask mask = NavAreaMask::All()) const;
    // From and to are first moved to the mesh within a small reach (the agent's size).
    NavMeshPath CalculatePath(Vector3 from, Vector3 to, NavAreaMask mask = NavAreaMask::All()) const;

    int PolygonCount() const;

    // The Detour data behind the mesh, for the crowd in this folder.
    const navigation_detail::NavMeshData& Data() const { return *data; }

private:
    explicit NavMesh(std::unique_ptr<navigation_detail::NavMeshData> data);

    std::unique_ptr<navigation_detail::NavMeshData> data;
};

}  // namespace engine

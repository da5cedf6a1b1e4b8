#pragma once

// The level boxes turned into what Recast consumes: triangles with an area per triangle, and the
// outline of each obstacle seen from above.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavigationTypes.h"

namespace engine::navigation_detail {

struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(areas.size()); }
};

// Faces whose slope is at most maxSlopeDegrees get walkableArea, the others Recast's null area. A box of
// zero height contributes its top face only.
void AppendBox(const NavMeshSourceBox& box, unsigned char walkableArea, float maxSlopeDegrees,
               TriangleSoup& soup);

// The convex outline of the box projected onto the ground plane, as (x, bottom, z) points.
std::vector<Vector3> FootprintOutline(const NavMeshSourceBox& box);

// The lowest and highest height the box reaches.
void HeightRange(const NavMeshSourceBox& box, float& bottom, float& top);

// True when the box's axes are the world axes, so its volume is a plain axis-aligned box.
bool IsAxisAligned(const NavMeshSourceBox& box);

}  // namespace engine::navigation_detail

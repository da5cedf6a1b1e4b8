/*
 * Turns oriented boxes into the shapes the mesh builder feeds to Recast. AppendBox adds a box's
 * faces to the triangle soup and marks those flat enough to walk on, while FootprintOutline,
 * HeightRange and IsAxisAligned describe an obstacle for carving. All but IsAxisAligned start from
 * the same eight rotated corners.
 */
#include "engine/navigation/detail/SourceGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::navigation_detail {
namespace {

// Equals Recast's own value for an unwalkable area.
constexpr unsigned char kNullArea = 0;

// The bits of the index pick the sides, so corner 5 (1 + 4) lies at +x, -y, +z in the box's own
// axes. AppendBox relies on this numbering.
std::array<Vector3, 8> Corners(const NavMeshSourceBox& box) {
    const Vector3 half = box.size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                            (i & 4) ? half.z : -half.z};
        corners[i] = box.center + box.rotation * local;
    }
    return corners;
}

// Corners must run in order around the face, since it is split along the diagonal from the first
// to the third. Outward must have unit length, because its y is then the cosine of the face's
// slope.
void AppendQuad(const std::array<Vector3, 4>& quad, Vector3 outward, unsigned char walkableArea,
                float walkableCosine, TriangleSoup& soup) {
    const int first = soup.VertexCount();
    for (const Vector3& corner : quad) {
        soup.vertices.insert(soup.vertices.end(), {corner.x, corner.y, corner.z});
    }
    const unsigned char area = outward.y >= walkableCosine ? walkableArea : kNullArea;
    soup.triangles.insert(soup.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    soup.areas.insert(soup.areas.end(), {area, area});
}

// Positive when the turn at origin from a to b goes from +x towards +z, zero when the three points
// lie on one line.
float Cross2D(Vector3 origin, Vector3 a, Vector3 b) {
    return (a.x - origin.x) * (b.z - origin.z) - (a.z - origin.z) * (b.x - origin.x);
}

}  // namespace

void AppendBox(const NavMeshSourceBox& box, unsigned char walkableArea, float maxSlopeDegrees,
               TriangleSoup& soup) {
    const std::array<Vector3, 8> c = Corners(box);
    // The small slack keeps a face at exactly the maximum slope walkable despite rounding: 45
    // degrees gives about 0.7070 instead of 0.7071.
    const float walkableCosine = std::cos(maxSlopeDegrees * Mathf::Deg2Rad) - 1e-4f;
    const Vector3 up = box.rotation * Vector3::up;
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z; each quad is a loop around its face.
    AppendQuad({c[2], c[3], c[7], c[6]}, up, walkableArea, walkableCosine, soup);
    // A flat plane has only its top face; the sides would have no area and the bottom would
    // coincide with the top.
    if (box.size.y <= 0.0f) {
        return;
    }
    const Vector3 right = box.rotation * Vector3::right;
    const Vector3 forward = box.rotation * Vector3::forward;
    // The other faces get the same slope test, so a box lying on its side or upside down is
    // walkable on whichever face points up.
    AppendQuad({c[0], c[4], c[5], c[1]}, -up, walkableArea, walkableCosine, soup);
    AppendQuad({c[1], c[5], c[7], c[3]}, right, walkableArea, walkableCosine, soup);
    AppendQuad({c[0], c[2], c[6], c[4]}, -right, walkableArea, walkableCosine, soup);
    AppendQuad({c[4], c[6], c[7], c[5]}, forward, walkableArea, walkableCosine, soup);
    AppendQuad({c[0], c[1], c[3], c[2]}, -forward, walkableArea, walkableCosine, soup);
}

std::vector<Vector3> FootprintOutline(const NavMeshSourceBox& box) {
    const std::array<Vector3, 8> corners = Corners(box);
    std::vector<Vector3> points(corners.begin(), corners.end());
    float bottom = 0.0f;
    float top = 0.0f;
    HeightRange(box, bottom, top);
    // Flattening makes the corners of an upright box coincide in pairs; the hull's <= 0 test
    // removes such repeats along with collinear points.
    for (Vector3& point : points) {
        point.y = bottom;
    }
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    // Monotone chain: lower then upper hull, collinear points dropped.
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t count = 0;
    for (const Vector3& point : points) {
        while (count >= 2 && Cross2D(hull[count - 2], hull[count - 1], point) <= 0.0f) {
            --count;
        }
        hull[count++] = point;
    }
    // The upper hull may not pop the points of the lower one, so removal stops at this count.
    const std::size_t lowerCount = count + 1;
    // Starts one before the last point, which already ends the lower hull.
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (count >= lowerCount && Cross2D(hull[count - 2], hull[count - 1], *it) <= 0.0f) {
            --count;
        }
        hull[count++] = *it;
    }
    // The chain closes on its first point, so the repeat is cut: an upright box ends with 5
    // entries and returns 4.
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

// Takes the extremes over all rotated corners, so a tilted box reports its true lowest and highest
// points.
void HeightRange(const NavMeshSourceBox& box, float& bottom, float& top) {
    bottom = std::numeric_limits<float>::infinity();
    top = -std::numeric_limits<float>::infinity();
    for (const Vector3& corner : Corners(box)) {
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
}

// Compares exactly, so any turn, even a quarter turn about y, takes the outline path in
// MarkObstacles.
bool IsAxisAligned(const NavMeshSourceBox& box) {
    const Quaternion& r = box.rotation;
    return r.x == 0.0f && r.y == 0.0f && r.z == 0.0f;
}

}  // namespace engine::navigation_detail

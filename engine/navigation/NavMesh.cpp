/*
 * Answers nearest-point and path queries by turning engine vectors into Detour's form, running
 * them on the owned NavMeshData and copying the results back. Each query makes its own filter from
 * the area mask, so a mask affects that call alone. A new mesh comes out of Build, which has the
 * builder produce the data and wraps it. Moving a mesh hands that data over, so a moved-from mesh
 * must not be queried.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>

#include <cmath>
#include <limits>

#include "engine/navigation/detail/DetourConversions.h"
#include "engine/navigation/detail/NavMeshBuilder.h"
#include "engine/navigation/detail/NavMeshData.h"

namespace engine {

using navigation_detail::DetourPoint;
using navigation_detail::FromDetour;

namespace {

// Caps both the polygons of a route and the corners of its straightened line. The same constant
// sizes the buffers and is passed to Detour as the limit, which keeps Detour from writing past
// their ends.
constexpr int kMaxPathPolygons = 2048;

// Keeps the polygon nearest a point by true straight-line distance, not Detour's height-biased pick.
class NearestPolygon : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, Vector3 point) : query(query), point(point) {}

    // Detour may deliver the polygons in several batches, so the best match is kept in the members
    // and carries over from one call to the next.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], DetourPoint(point), closest, nullptr))) {
                continue;
            }
            const float distance = Vector3::Distance(point, FromDetour(closest));
            // Strictly closer: when neighbouring polygons share the nearest point, the first one
            // reported wins and supplies the area.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestRef = refs[i];
                bestPoint = FromDetour(closest);
            }
        }
    }

    const dtNavMeshQuery& query;
    Vector3 point;
    dtPolyRef bestRef = 0;
    Vector3 bestPoint;
    float bestDistance = std::numeric_limits<float>::infinity();
};

}  // namespace

NavMesh::NavMesh(std::unique_ptr<navigation_detail::NavMeshData> built) : data(std::move(built)) {}

NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavMesh NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    return NavMesh(navigation_detail::BuildNavMeshData(input, settings));
}

NavMeshHit NavMesh::SamplePosition(Vector3 point, float maxDistance, NavAreaMask mask) const {
    NavMeshHit miss{false, point, std::numeric_limits<float>::infinity(), 0};
    // Negated so that NaN counts as a miss along with negative distances. Zero passes.
    if (!(maxDistance >= 0.0f)) {
        return miss;
    }
    const dtQueryFilter filter = data->FilterFor(mask);
    // An infinite box cannot be searched, so the diagonal of the data's bounds serves as the
    // extent.
    const float reach = std::isfinite(maxDistance) ? maxDistance : data->bounds.Size().Magnitude();
    const DetourPoint extents(Vector3{reach, reach, reach});
    NearestPolygon nearest(*data->query, point);
    data->query->queryPolygons(DetourPoint(point), extents, &filter, &nearest);
    // The box reaches further at its corners than the distance asked for. With maxDistance 2, a
    // point off by (1.5, 0, 1.5) lies inside the box but is about 2.12 away, so it is a miss.
    if (nearest.bestRef == 0 || nearest.bestDistance > maxDistance) {
        return miss;
    }
    unsigned char area = 0;
    data->mesh->getPolyArea(nearest.bestRef, &area);
    return {true, nearest.bestPoint, nearest.bestDistance, area};
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to, NavAreaMask mask) const {
    NavMeshPath path;
    const dtQueryFilter filter = data->FilterFor(mask);
    const DetourPoint extents(data->ProjectionExtents());
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    data->query->findNearestPoly(DetourPoint(from), extents, &filter, &startRef, start);
    data->query->findNearestPoly(DetourPoint(to), extents, &filter, &endRef, end);
    // Detour can succeed without finding a polygon and then leaves the reference at zero, so the
    // references are tested, not the status. The path returned here is Invalid and has no corners.
    if (startRef == 0 || endRef == 0) {
        return path;
    }
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    const dtStatus status = data->query->findPath(startRef, endRef, start, end, &filter, polygons.data(),
                                                  &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return path;
    }
    // findPath also succeeds when the goal cannot be reached, so the last polygon is what tells
    // Complete from Partial.
    const bool reachesEnd = polygons[polygonCount - 1] == endRef;
    if (!reachesEnd) {
        // The path stops in the polygon nearest the goal; its end is that polygon's closest point.
        float reachable[3];
        data->query->closestPointOnPoly(polygons[polygonCount - 1], end, reachable, nullptr);
        dtVcopy(end, reachable);
    }
    std::vector<float> corners(kMaxPathPolygons * 3);
    int cornerCount = 0;
    data->query->findStraightPath(start, end, polygons.data(), polygonCount, corners.data(), nullptr, nullptr,
                                  &cornerCount, kMaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(FromDetour(&corners[i * 3]));
    }
    path.status = reachesEnd ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return path;
}

int NavMesh::PolygonCount() const {
    return data->polygonCount;
}

}  // namespace engine

/*
 * Turns walkable and obstacle boxes into a Detour mesh with a ready query. The boxes become one
 * triangle soup, which Recast voxelises, filters, carves, erodes and splits into regions, then
 * traces into contours and polygons; Detour packs the result as a single tile. Each stage consumes
 * the output of the one before, so their order is fixed. Invalid settings or areas throw
 * std::invalid_argument, while an empty input or a failed stage throws std::runtime_error, with
 * whatever the shared build log collected added for a failed stage.
 */
#include "engine/navigation/detail/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/navigation/detail/DetourConversions.h"
#include "engine/navigation/detail/RecastBuildLog.h"
#include "engine/navigation/detail/SourceGeometry.h"

namespace engine::navigation_detail {
namespace {

// Detour stores at most six vertices per polygon and refuses a tile built with more.
constexpr int kMaxVerticesPerPolygon = 6;
// Size of the query's node pool, which limits how much of the mesh one search can explore.
constexpr int kQueryNodes = 8192;

// The free function is a template argument, so the deleter holds no state and each Recast object
// is released even when a later stage throws.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* object) const { Free(object); }
};

template <typename T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Recast keeps 0 for "not walkable", so area a is stored as a + 1 until the polygons are made.
unsigned char RecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

// Callers write "pointer && stage call", so a failed allocation skips the stage and is reported
// under the same stage name.
void Require(bool ok, const char* stage, const RecastBuildLog& log) {
    if (!ok) {
        std::string message = std::string("NavMesh::Build: ") + stage + " failed";
        if (!log.Messages().empty()) {
            message += " (" + log.Messages() + ")";
        }
        throw std::runtime_error(message);
    }
}

rcConfig MakeConfig(const NavMeshBuildSettings& s, const TriangleSoup& soup) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    config.maxSimplificationError = s.edgeMaxError;
    // The settings give a region's width in cells but Recast wants its area, so 8 becomes 64 cells
    // and 20 becomes 400.
    config.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    config.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    // A distance of 0 turns off Recast's interior height sampling. The default 6 cells of 0.3 m
    // give a sample every 1.8 m.
    config.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    config.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    rcCalcBounds(soup.vertices.data(), soup.VertexCount(), config.bmin, config.bmax);
    // Recast rounds floors up to the next voxel; with the grid a hair above a multiple of the cell
    // height, floors authored on such multiples (0, 0.2, 1, ...) come out at their true height.
    config.bmin[1] = (std::floor(config.bmin[1] / s.cellHeight) - 1.0f) * s.cellHeight + 0.01f * s.cellHeight;
    // Room above the highest floor for an agent to stand.
    config.bmax[1] += s.agentHeight;
    // The grid's width and height are cell counts along x and z; the vertical extent is not part
    // of them.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

void RequirePositive(float value, const char* name) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is rejected
    // too; isfinite then catches infinity.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string("NavMesh::Build: settings.") + name +
                                    " must be positive, got " + std::to_string(value));
    }
}

// Clears the walkable mark from cells inside each obstacle's footprint and height range. Upright,
// unrotated boxes use Recast's box marking; rotated ones are marked through the convex outline of
// their shadow on the ground.
void MarkObstacles(rcContext& context, const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                   rcCompactHeightfield& field) {
    for (const NavMeshSourceBox& obstacle : input.obstacles) {
        float bottom = 0.0f;
        float top = 0.0f;
        HeightRange(obstacle, bottom, top);
        // Reaching a climb below the box catches the ground it stands on.
        bottom -= settings.agentMaxClimb;
        // One extra voxel on top allows for the rounding of heights to the voxel grid.
        top += settings.cellHeight;
        if (IsAxisAligned(obstacle)) {
            const Vector3 half = obstacle.size * 0.5f;
            const DetourPoint min(Vector3{obstacle.center.x - half.x, bottom, obstacle.center.z - half.z});
            const DetourPoint max(Vector3{obstacle.center.x + half.x, top, obstacle.center.z + half.z});
            rcMarkBoxArea(&context, min, max, RC_NULL_AREA, field);
            continue;
        }
        const std::vector<Vector3> outline = FootprintOutline(obstacle);
        // A box without width or depth can flatten to a line or a point, which encloses no ground
        // to carve.
        if (outline.size() < 3) {
            continue;
        }
        std::vector<float> vertices;
        for (const Vector3& point : outline) {
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
        }
        rcMarkConvexPolyArea(&context, vertices.data(), static_cast<int>(outline.size()), bottom, top,
                             RC_NULL_AREA, field);
    }
}

// Lists one entry per box, duplicates included; AreaFlagTable::ForAreas reduces them to distinct
// areas.
std::vector<int> AreasOf(const NavMeshBuildInput& input) {
    std::vector<int> areas;
    for (const NavMeshSourceBox& box : input.walkable) {
        areas.push_back(box.area);
    }
    return areas;
}

}  // namespace

std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildInput& input,
                                              const NavMeshBuildSettings& settings) {
    // Both cell sizes are divisors in MakeConfig, so they are checked before anything is computed
    // from them.
    RequirePositive(settings.cellSize, "cellSize");
    RequirePositive(settings.cellHeight, "cellHeight");
    RequirePositive(settings.agentHeight, "agentHeight");
    if (input.walkable.empty()) {
        throw std::runtime_error("NavMesh::Build: no walkable boxes in the input (" +
                                 std::to_string(input.obstacles.size()) + " obstacles)");
    }
    auto data = std::make_unique<NavMeshData>();
    data->settings = settings;
    // Also validates the areas: one outside 0..31 throws here, before RecastArea squeezes it into
    // a byte.
    data->areaFlags = AreaFlagTable::ForAreas(AreasOf(input));

    TriangleSoup soup;
    for (const NavMeshSourceBox& box : input.walkable) {
        AppendBox(box, RecastArea(box.area), settings.agentMaxSlope, soup);
    }
    // Obstacles go into the voxel grid as solid but unwalkable surfaces, so they also block the
    // headroom of floors beneath them.
    for (const NavMeshSourceBox& obstacle : input.obstacles) {
        AppendBox(obstacle, RC_NULL_AREA, settings.agentMaxSlope, soup);
    }
    const rcConfig config = MakeConfig(settings, soup);
    // Serves as the Recast context of every stage, so a failure message can include warnings from
    // earlier stages.
    RecastBuildLog log;

    Heightfield solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&log, *solid, config.width, config.height, config.bmin, config.bmax,
                                         config.cs, config.ch),
            "creating the voxel grid", log);
    Require(rcRasterizeTriangles(&log, soup.vertices.data(), soup.VertexCount(), soup.triangles.data(),
                                 soup.areas.data(), soup.TriangleCount(), *solid, config.walkableClimb),
            "rasterising the level", log);
    // This filter can make a low unwalkable surface walkable again, so it runs before the ledge
    // and headroom filters, which only remove surfaces. It can also reopen the top of an obstacle
    // no higher than the climb, which MarkObstacles closes again later.
    rcFilterLowHangingWalkableObstacles(&log, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, config.walkableHeight, *solid);

    CompactHeightfield field(rcAllocCompactHeightfield());
    Require(
        field && rcBuildCompactHeightfield(&log, config.walkableHeight, config.walkableClimb, *solid, *field),
        "compacting the voxels", log);
    // The compact field holds its own copy of the open space, so the larger voxel grid can be
    // freed before the remaining stages allocate.
    solid.reset();
    // Obstacles are carved before erosion, so agents keep their radius away from them too.
    MarkObstacles(log, input, settings, *field);
    Require(rcErodeWalkableArea(&log, config.walkableRadius, *field), "eroding by the agent radius", log);
    // rcBuildRegions grows its regions from these distances, so the field must be built after the
    // last change to the walkable cells.
    Require(rcBuildDistanceField(&log, *field), "building the distance field", log);
    Require(rcBuildRegions(&log, *field, 0, config.minRegionArea, config.mergeRegionArea), "building regions",
            log);

    ContourSet contours(rcAllocContourSet());
    Require(contours &&
                rcBuildContours(&log, *field, config.maxSimplificationError, config.maxEdgeLen, *contours),
            "tracing contours", log);
    PolyMesh polygons(rcAllocPolyMesh());
    Require(polygons && rcBuildPolyMesh(&log, *contours, config.maxVertsPerPoly, *polygons),
            "making polygons", log);
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&log, *polygons, *field, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "sampling detail heights", log);
    // Checked here because Detour refuses a tile without polygons, and the packing error would not
    // tell that the agent size left no room.
    if (polygons->npolys == 0) {
        throw std::runtime_error("NavMesh::Build: nothing walkable is left for an agent of radius " +
                                 std::to_string(settings.agentRadius) + " and height " +
                                 std::to_string(settings.agentHeight));
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        // Undoes the shift made by RecastArea and adds the flag that filters test. A stored 4
        // becomes area 3, whose flag is 1 << 3 = 8.
        const int area = polygons->areas[i] - 1;
        polygons->areas[i] = static_cast<unsigned char>(area);
        polygons->flags[i] = data->areaFlags.FlagFor(area);
    }

    // The parameters only point into polygons and detail, so both must stay alive until
    // dtCreateNavMeshData has packed them into the tile.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in metres, unlike the voxel counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets Detour find the polygons near a point without testing every polygon in the
    // tile.
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    Require(dtCreateNavMeshData(&params, &tile, &tileSize), "packing the Detour tile (too many vertices?)",
            log);
    data->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds. Until then it belongs to
    // this function, so the failure path has to free it.
    if (!data->mesh || dtStatusFailed(data->mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw std::runtime_error("NavMesh::Build: Detour refused the built tile");
    }
    // The query keeps a pointer to the mesh, so it is made only after init. NavMeshData declares
    // it after the mesh, so it is also destroyed first.
    data->query = MakeQuery(*data->mesh, kQueryNodes);
    data->polygonCount = polygons->npolys;
    data->bounds = Bounds::FromMinMax(FromDetour(polygons->bmin), FromDetour(polygons->bmax));
    return data;
}

}  // namespace engine::navigation_detail

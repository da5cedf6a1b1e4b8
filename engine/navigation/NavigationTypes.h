#pragma once

// The small value types of navigation: agent ids and settings, mesh build inputs, hits and paths.

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The handle of one agent in a NavCrowd; ids are never reused.
struct NavAgentId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(NavAgentId, NavAgentId) = default;
};

// A set of the 32 navigation area types, selecting which parts of the mesh a query or an agent may use.
struct NavAreaMask {
    static constexpr int kAreaCount = 32;

    std::uint32_t bits = 0;

    static constexpr NavAreaMask All() { return {0xFFFFFFFFu}; }
    static constexpr NavAreaMask None() { return {0u}; }
    // Areas outside 0..31 give the empty mask.
    static constexpr NavAreaMask FromArea(int area) { return {IsValidArea(area) ? 1u << area : 0u}; }
    static constexpr bool IsValidArea(int area) { return area >= 0 && area < kAreaCount; }

    constexpr bool Contains(int area) const { return IsValidArea(area) && (bits & (1u << area)) != 0; }
    constexpr NavAreaMask operator~() const { return {~bits}; }
    constexpr NavAreaMask operator|(NavAreaMask other) const { return {bits | other.bits}; }
    friend constexpr bool operator==(NavAreaMask, NavAreaMask) = default;
};

// How one navigation agent moves: size, speed and where it may walk; metres and seconds.
struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    // The agent stops once its remaining distance is at most this.
    float stoppingDistance = 0.0f;
    NavAreaMask areaMask = NavAreaMask::All();
};

// Capacity of a NavCrowd and how far it searches to put a point on the mesh.
struct NavCrowdSettings {
    int maxAgents = 512;
    // No agent may be wider; it also sets the reach of placing and warping an agent (twice it across).
    float maxAgentRadius = 2.0f;
    // Half size of the box searched around a destination for the mesh point to walk to.
    Vector3 destinationReach{2.0f, 4.0f, 2.0f};
};

// How finely a navigation mesh is built and for what size of agent; metres and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step an agent walks up.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Voxel size across and up; smaller is finer and slower.
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    // Walkable islands smaller than this many cells across are dropped.
    float regionMinSize = 8.0f;
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    // In cells; the detail mesh follows the ground height this closely.
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
};

// The level geometry a navigation mesh is built from: walkable boxes (a box of zero height is a flat
// plane) and solid obstacle boxes that carve their footprint out of the walkable ground.
struct NavMeshSourceBox {
    Vector3 center;
    // Full edge lengths along the box's own axes.
    Vector3 size = Vector3::one;
    Quaternion rotation;
    // Area type 0..31 of the walkable top; ignored for obstacles.
    int area = 0;
};

struct NavMeshBuildInput {
    std::vector<NavMeshSourceBox> walkable;
    std::vector<NavMeshSourceBox> obstacles;
};

// The answer of a navigation-mesh sample: the nearest mesh point within reach, if any.
struct NavMeshHit {
    bool hit = false;
    // On a miss: the queried point itself, so a caller that ignores the flag gets a finite position.
    Vector3 position;
    // From the queried point; infinite on a miss.
    float distance = 0.0f;
    // Area type of the polygon found.
    int area = 0;
};

// A path over the navigation mesh as the corners an agent walks through, start and end included.
enum class NavMeshPathStatus {
    // Reaches the requested end.
    Complete,
    // Ends at the reachable point nearest the requested end.
    Partial,
    // Start or end is off the mesh.
    Invalid,
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;

    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            length += Vector3::Distance(corners[i - 1], corners[i]);
        }
        return length;
    }
};

}  // namespace engine

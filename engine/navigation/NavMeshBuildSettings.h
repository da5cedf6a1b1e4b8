#pragma once

// How finely a navigation mesh is built and for what size of agent; metres and degrees.

namespace engine {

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

}  // namespace engine

#pragma once

// The level the navigation tests walk on: a 40 x 40 m ground (top at height 0) split by a 2 m thick,
// 20 m long wall along Z through the middle, so going from x = -8 to x = 8 means walking around it.

#include "engine/navigation/NavMesh.h"

namespace engine::navigation_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline NavMeshSourceBox Box(Vector3 center, Vector3 size, int area = 0) {
    NavMeshSourceBox box;
    box.center = center;
    box.size = size;
    box.area = area;
    return box;
}

inline NavMeshBuildInput WalledGround() {
    NavMeshBuildInput input;
    input.walkable.push_back(Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}));
    input.obstacles.push_back(Box({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 20.0f}));
    return input;
}

// True where the wall and the agent radius beside it leave no room to stand.
inline bool InsideWall(Vector3 point) {
    return point.x > -1.2f && point.x < 1.2f && point.z > -10.2f && point.z < 10.2f;
}

}  // namespace engine::navigation_test

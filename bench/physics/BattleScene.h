#pragma once

// One battle's worth of colliders, described once so that our physics world and a bare Bullet world
// can be built from the same scene and stepped side by side.

#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::bench {

struct BodySpec {
    ColliderShape shape;
    Pose pose;
    int layer = 0;
    MotionType motion = MotionType::Static;
    bool isTrigger = false;
    bool useGravity = true;
    Vector3 velocity;
};

struct BattleSceneOptions {
    int staticColliders = 500;
    int debris = 200;
    int bullets = 50;
    // Trigger volumes standing on the level, such as the units' camera detectors.
    int detectors = 0;
};

// A ground, static colliders of mixed shapes over a 200 x 200 m level, debris falling on it, and
// bullets (dynamic triggers without gravity) crossing it at 150 m/s.
std::vector<BodySpec> MakeBattleScene(const BattleSceneOptions& options);

// The same 500 static colliders alone, for the query benchmarks.
std::vector<BodySpec> MakeStaticScatter(int count);

}  // namespace engine::bench

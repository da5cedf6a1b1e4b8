#pragma once

// Everything the physics world keeps about one joint. The Bullet constraint exists only while both
// bodies are in the Bullet world: it holds raw body pointers and bakes in the shapes' centres, so it
// is made afresh each time the joint enters.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::physics_detail {

struct JointRecord {
    JointId id;
    JointKind kind = JointKind::Ball;
    ColliderId body;
    std::optional<ColliderId> connected;
    // In the owners' frames (world space for a missing connected body), as described in JointDesc.
    Vector3 anchor;
    Vector3 connectedAnchor;
    // Frames whose X axis is the twist axis, turned into each owner's frame; they coincide at rest.
    Quaternion frame;
    Quaternion connectedFrame;
    float swingRadians = 0.0f;
    float twistRadians = 0.0f;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace engine::physics_detail

#pragma once

// What a joint is made of: two colliders' bodies (or one and the world) held together at a point,
// free to turn (ball) or within a cone and a twist range (character).

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderId.h"

namespace engine {

enum class JointKind { Ball, Character };

struct JointDesc {
    JointKind kind = JointKind::Ball;
    ColliderId body;
    // None fixes the joint to the world.
    std::optional<ColliderId> connectedBody;
    // The joint point in body's owner frame (metres, unscaled).
    Vector3 anchor;
    // The same point in the connected body's owner frame, or in world space without one.
    Vector3 connectedAnchor;
    // Character joints: the twist axis in body's owner frame; the swing cone opens around it.
    Vector3 axis = Vector3::up;
    // Character joints, degrees 0..180: the widest angle between the axis and its rest direction, and
    // the furthest turn about it either way.
    float swingLimit = 45.0f;
    float twistLimit = 45.0f;
    // Body's owner rotation in the connected owner's frame (or world space) at which the joint rests;
    // none takes the rotation the two have when the joint is made.
    std::optional<Quaternion> restRotation;
};

}  // namespace engine

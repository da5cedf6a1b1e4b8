#pragma once

// A rigid placement in world space: where a collider's owner is and how it is turned.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return Conjugate() * (world - position); }
    Vector3 TransformDirection(Vector3 local) const { return rotation * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Conjugate() * world; }

private:
    // Rotations here are kept unit length, so the conjugate is the inverse.
    Quaternion Conjugate() const { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }
};

}  // namespace engine

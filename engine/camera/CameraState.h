#pragma once

// Where a virtual camera puts the real one: a pose and a field of view, plus the corrections (shake)
// that are shown but never written back to the virtual camera's own transform.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
    Vector3 positionCorrection;
    Quaternion rotationCorrection;

    Vector3 FinalPosition() const { return position + positionCorrection; }
    Quaternion FinalRotation() const { return rotation * rotationCorrection; }

    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine

/*
 * Blends two camera states part by part, keeping the corrections apart from the pose, so that
 * shake passes over gradually without entering the plain position and rotation.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    return {Vector3::Lerp(from.position, to.position, t), Quaternion::Slerp(from.rotation, to.rotation, t),
            Mathf::Lerp(from.fieldOfView, to.fieldOfView, t),
            Vector3::Lerp(from.positionCorrection, to.positionCorrection, t),
            Quaternion::Slerp(from.rotationCorrection, to.rotationCorrection, t)};
}

}  // namespace engine

#pragma once

// Follows the live virtual camera of a brain or a state-driven camera: when the live camera changes it
// blends from the last view it gave to the new camera's state.

#include "engine/camera/CameraState.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCameraBase;

class CameraBlender {
public:
    // The view for this frame; the first camera ever followed is cut to.
    CameraState Update(VirtualCameraBase& live, const CameraBlend& blend, float deltaTime);

    VirtualCameraBase* Current() const { return current.Get(); }
    bool IsBlending() const { return blending; }

private:
    Ref<VirtualCameraBase> current;
    bool hasOutput = false;
    CameraState output;
    CameraState from;
    bool blending = false;
    float elapsed = 0.0f;
    float duration = 0.0f;
};

}  // namespace engine

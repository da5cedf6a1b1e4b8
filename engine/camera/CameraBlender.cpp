/*
 * Follows the live camera frame by frame and, on a change, blends from the view last given out, so
 * a switch in mid-blend continues without a jump.
 */
#include "engine/camera/CameraBlender.h"

#include <algorithm>

#include "engine/camera/VirtualCameraBase.h"

namespace engine {

CameraState CameraBlender::Update(VirtualCameraBase& live, const CameraBlend& blend, float deltaTime) {
    if (current.Get() != &live) {
        // IsCut covers durations that are not above zero, so the division by duration below
        // happens only with a positive one.
        blending = hasOutput && !blend.IsCut();
        from = output;
        elapsed = 0.0f;
        duration = blend.seconds;
        current = Ref<VirtualCameraBase>(live);
    }
    output = live.State();
    if (blending) {
        elapsed += deltaTime;
        const float weight = std::min(1.0f, elapsed / duration);
        output = CameraState::Lerp(from, output, weight);
        blending = weight < 1.0f;
    }
    hasOutput = true;
    return output;
}

}  // namespace engine

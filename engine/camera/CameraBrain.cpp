/*
 * Chooses one virtual camera per frame and copies its blended state onto the Camera beside the
 * brain. CameraSystem calls UpdateCamera after updating the virtual cameras, so the states read
 * here are current. The blender carries the last view from one call to the next.
 */
#include "engine/camera/CameraBrain.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void CameraBrain::Awake() {
    GetServices().Require<CameraSystem>().AddBrain(*this);
}

void CameraBrain::UpdateCamera() {
    CameraSystem& system = GetServices().Require<CameraSystem>();
    VirtualCameraBase* live = nullptr;
    for (VirtualCameraBase* candidate : system.ActiveVirtualCameras()) {
        // The highest priority wins, and the latest activation breaks a tie: two cameras at
        // priority 10 with activation numbers 3 and 7 show number 7.
        if (!live || candidate->Priority() > live->Priority() ||
            (candidate->Priority() == live->Priority() &&
             candidate->ActivationNumber() > live->ActivationNumber())) {
            live = candidate;
        }
    }
    // This comes before the Camera lookup, so a brain without a Camera throws only once there is a
    // virtual camera to show.
    if (!live) return;
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        throw std::logic_error("CameraBrain on '" + GetGameObject().Path() +
                               "' needs a Camera on the same object");
    }
    const CameraState state = blender.Update(*live, defaultBlend, GetServices().GetTime().DeltaTime());
    camera->GetTransform().SetPositionAndRotation(state.FinalPosition(), state.FinalRotation());
    camera->SetFieldOfView(state.fieldOfView);
}

void CameraBrain::DescribeFields(FieldTable<CameraBrain>& table) {
    table.Property("defaultBlend", &CameraBrain::DefaultBlend, &CameraBrain::SetDefaultBlend);
}

}  // namespace engine

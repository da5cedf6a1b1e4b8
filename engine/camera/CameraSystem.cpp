/*
 * Keeps the cameras, brains and virtual cameras and runs the rig at two stages of the frame.
 * Cameras and brains add themselves when they awake; entries are Refs that may have become null,
 * so lookups skip those and later changes to a list erase them. In late update the virtual cameras
 * compute their states before the brains read them, and listeners hear of it in the separate stage
 * that follows.
 */
#include "engine/camera/CameraSystem.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace engine {

void CameraSystem::SetScreenSize(int width, int height) {
    // Camera::Aspect divides by this height when a camera has no target texture, so zero must not
    // get in.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("CameraSystem::SetScreenSize: the screen needs a positive size, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    screen = {width, height};
}

void CameraSystem::AddCamera(Camera& camera) {
    std::erase_if(cameras, [](const Ref<Camera>& entry) { return !entry; });
    cameras.emplace_back(camera);
}

std::vector<Camera*> CameraSystem::AllCameras() const {
    std::vector<Camera*> found;
    for (const Ref<Camera>& entry : cameras) {
        if (Camera* camera = entry.Get(); camera && camera->IsActiveAndEnabled()) found.push_back(camera);
    }
    return found;
}

// The list holds only enabled cameras in creation order, so disabling the first tagged camera
// hands the role to the next tagged one.
Camera* CameraSystem::MainCamera() const {
    for (Camera* camera : AllCameras()) {
        if (camera->GetGameObject().CompareTag(Camera::mainCameraTag)) return camera;
    }
    return nullptr;
}

void CameraSystem::AddBrain(CameraBrain& brain) {
    std::erase_if(brains, [](const Ref<CameraBrain>& entry) { return !entry; });
    brains.emplace_back(brain);
}

std::uint64_t CameraSystem::AddVirtualCamera(VirtualCameraBase& camera) {
    virtualCameras.emplace_back(camera);
    // The counter only rises and removal does not lower it, so a camera added again gets a higher
    // number than before and moves to the end of the list.
    return ++activations;
}

void CameraSystem::RemoveVirtualCamera(VirtualCameraBase& camera) {
    std::erase_if(virtualCameras, [&camera](const Ref<VirtualCameraBase>& entry) {
        return !entry || entry.Get() == &camera;
    });
}

std::vector<VirtualCameraBase*> CameraSystem::ActiveVirtualCameras() const {
    std::vector<VirtualCameraBase*> found;
    for (const Ref<VirtualCameraBase>& entry : virtualCameras) {
        VirtualCameraBase* camera = entry.Get();
        if (camera && camera->IsActiveAndEnabled() && !camera->IsManaged()) found.push_back(camera);
    }
    return found;
}

DisposablePtr CameraSystem::AddAfterUpdateListener(std::function<void()> listener) {
    // Refused here, at the registering call, since an empty function would otherwise throw only
    // when the event is raised.
    if (!listener) throw std::invalid_argument("CameraSystem::AddAfterUpdateListener: the listener is empty");
    return afterUpdate.Subscribe(std::move(listener));
}

void CameraSystem::OnLateUpdate() {
    for (VirtualCameraBase* camera : ActiveVirtualCameras())
        camera->UpdateState(camera->GetServices().GetTime().DeltaTime());
    // A brain that awakes during this loop calls AddBrain, which erases and appends to the list;
    // iterating a copy keeps the loop valid. Each Ref is tested on its own turn, so a brain
    // disabled by an earlier one is skipped.
    const std::vector<Ref<CameraBrain>> snapshot = brains;
    for (const Ref<CameraBrain>& entry : snapshot) {
        if (CameraBrain* brain = entry.Get(); brain && brain->IsActiveAndEnabled()) brain->UpdateCamera();
    }
}

void CameraSystem::OnAfterLateUpdate() {
    afterUpdate.OnNext();
}

}  // namespace engine

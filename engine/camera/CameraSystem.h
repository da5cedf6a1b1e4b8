#pragma once

// The world system of cameras and the camera rig. It lists the cameras, knows the screen size, keeps
// the impulses, and at the late-update stage updates every top-level virtual camera and
// then every brain; at the after-late-update stage it raises the after-update event, whose listeners run in
// registration order and may unregister (themselves or others) while it runs.
// Register it with World::AddSystem<CameraSystem>(); cameras and virtual cameras require it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/CameraTypes.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/core/Disposable.h"
#include "engine/core/IWorldSystem.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCameraBase;

class CameraSystem : public IWorldSystem {
public:
    ScreenSize Screen() const { return screen; }
    // Positive sizes, else std::invalid_argument.
    void SetScreenSize(int width, int height);

    std::vector<Camera*> AllCameras() const;
    Camera* MainCamera() const;

    // Top-level (not managed by another camera), enabled, on active objects, in the order enabled.
    std::vector<VirtualCameraBase*> ActiveVirtualCameras() const;

    ImpulseManager& Impulses() { return impulses; }
    const ImpulseManager& Impulses() const { return impulses; }

    // Dispose the handle to unregister.
    [[nodiscard]] DisposablePtr AddAfterUpdateListener(std::function<void()> listener);

    void OnLateUpdate() override;
    void OnAfterLateUpdate() override;

private:
    friend class Camera;
    friend class CameraBrain;
    friend class VirtualCameraBase;

    void AddCamera(Camera& camera);
    void AddBrain(CameraBrain& brain);
    // Returns the camera's activation number: a later one wins a tie of priorities.
    std::uint64_t AddVirtualCamera(VirtualCameraBase& camera);
    void RemoveVirtualCamera(VirtualCameraBase& camera);

    ScreenSize screen;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
    std::vector<Ref<VirtualCameraBase>> virtualCameras;
    std::uint64_t activations = 0;
    ImpulseManager impulses;
    Subject<> afterUpdate;
};

}  // namespace engine

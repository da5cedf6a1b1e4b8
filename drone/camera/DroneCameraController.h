#pragma once

// On the drone: after every rig update it keeps the aiming cameras on the drone, and, from 3 s after
// the drone starts and while a wave runs, drags the aiming view's look point by touch. A drag that
// would tilt the view outside 3..80 degrees from straight down is refused for that frame.

#include <vector>

#include "drone/input/IInput.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Drone {

class CameraController;

class DroneCameraController final : public engine::Component {
public:
    // Touch look starts this long after the drone starts (scaled time).
    static constexpr double TouchLookDelaySeconds = 3.0;

    static void DescribeFields(engine::FieldTable<DroneCameraController>& t);

    void Construct(IInput& input, const Configs::PlayerConfig& config, CameraController& cameraController,
                   engine::Camera& camera, Infrastructure::LevelEvents& levelEvents,
                   engine::CameraSystem& cameras);

    // Set with the scene: the point the aiming view looks at, and further cameras kept on the drone.
    engine::Ref<engine::GameObject> lookPoint;
    std::vector<engine::Ref<engine::GameObject>> additiveCameras;

    float MaxAngle() const { return _maxAngle; }
    float MinAngle() const { return _minAngle; }
    // The last look target before smoothing.
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    bool IsTouchLookOn() const { return static_cast<bool>(_touchLook); }

    // Degrees between the direction and straight down; nothing for a zero direction.
    static bool AngleFromStraightDown(engine::Vector3 direction, double& degrees);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Begin();
    void KeepOnDrone();
    void TouchLook();
    void RegisterTouchLook();
    void UnregisterTouchLook();

    IInput* _input = nullptr;
    const Configs::PlayerConfig* _config = nullptr;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<engine::Camera> _camera;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::CameraSystem* _cameras = nullptr;

    float _maxAngle = 80.0f;
    float _minAngle = 3.0f;
    engine::Vector3 _targetPosition;
    engine::DisposablePtr _keepOnDrone;
    engine::DisposablePtr _touchLook;
};

}  // namespace Game::Scripts::Drone

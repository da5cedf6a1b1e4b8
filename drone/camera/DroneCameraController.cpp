/*
 * Moves the aiming cameras and their look point from listeners that run after the camera system's
 * update. Start launches Begin, which adds the follow listener at once and the drag listener after
 * a delay; wave events then remove the drag listener or add it again. Each listener is held by a
 * disposable handle, and an empty handle means that listener is not registered.
 */
#include "drone/camera/DroneCameraController.h"

#include <cmath>

#include "drone/camera/CameraController.h"
#include "drone/input/IInput.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Drone {

namespace {

// Below this the camera's forward has no horizontal part to drag along (it looks straight down).
constexpr float minimalHorizontalForward = 0.00001f;
// Positions are floats: a move that lands on a band edge up to this far outside it still counts as on
// the edge, so the band is inclusive in practice and not only in exact arithmetic.
constexpr double bandEdgeDegrees = 1e-4;

}  // namespace

void DroneCameraController::DescribeFields(engine::FieldTable<DroneCameraController>& t) {
    t.Field("lookPoint", &DroneCameraController::lookPoint)
        .Field("additiveCameras", &DroneCameraController::additiveCameras);
}

// Has to run before Start: Begin uses _cameras and _levelEvents, and TouchLook uses _input and
// _config, without a null check. These four are kept as plain pointers, so their objects must
// outlive the listeners.
void DroneCameraController::Construct(IInput& input, const Configs::PlayerConfig& config,
                                      CameraController& cameraController, engine::Camera& camera,
                                      Infrastructure::LevelEvents& levelEvents,
                                      engine::CameraSystem& cameras) {
    _input = &input;
    _config = &config;
    _cameraController = engine::Ref<CameraController>(cameraController);
    _camera = engine::Ref<engine::Camera>(camera);
    _levelEvents = &levelEvents;
    _cameras = &cameras;
}

void DroneCameraController::Start() {
    engine::StartRoutine(*this, Begin());
}

engine::Routine DroneCameraController::Begin() {
    _keepOnDrone = _cameras->AddAfterUpdateListener([this] { KeepOnDrone(); });
    // The wave subscriptions come after this wait, so a wave starting or ending during it does not
    // reach this component.
    co_await engine::WaitForSeconds{TouchLookDelaySeconds};
    RegisterTouchLook();
    engine::GameObject& owner = GetGameObject();
    _levelEvents->OnWaveEnd().Subscribe(owner,
                                        [this](const Infrastructure::WaveData&) { UnregisterTouchLook(); });
    _levelEvents->OnWaveStart().Subscribe(owner,
                                          [this](const Infrastructure::WaveData&) { RegisterTouchLook(); });
}

// Both listeners capture `this`, so they are released here.
void DroneCameraController::OnDisable() {
    UnregisterTouchLook();
    if (_keepOnDrone) {
        _keepOnDrone->Dispose();
        _keepOnDrone.reset();
    }
}

void DroneCameraController::RegisterTouchLook() {
    // Registered once: a wave start while it already runs leaves one look step.
    if (_touchLook) return;
    _touchLook = _cameras->AddAfterUpdateListener([this] { TouchLook(); });
}

void DroneCameraController::UnregisterTouchLook() {
    if (!_touchLook) return;
    // Clearing the handle as well lets RegisterTouchLook add the listener again and makes
    // IsTouchLookOn return false.
    _touchLook->Dispose();
    _touchLook.reset();
}

void DroneCameraController::KeepOnDrone() {
    const engine::Vector3 position = GetTransform().Position();
    if (_cameraController) {
        if (engine::VirtualCamera* lookCamera = _cameraController->MachineGunLookCamera())
            lookCamera->GetTransform().SetPosition(position);
    }
    for (const engine::Ref<engine::GameObject>& camera : additiveCameras) {
        if (camera) camera->GetTransform().SetPosition(position);
    }
}

// Working from atan2 of the horizontal length over the downward part, it gives 0 for straight
// down, 90 for level and 180 for straight up. A direction of (3, -4, 0) gives atan2(3, 4), about
// 36.9 degrees. On false, `degrees` is left untouched.
bool DroneCameraController::AngleFromStraightDown(engine::Vector3 direction, double& degrees) {
    const double horizontal = std::hypot(static_cast<double>(direction.x), static_cast<double>(direction.z));
    const double down = -static_cast<double>(direction.y);
    if (horizontal == 0.0 && down == 0.0) return false;
    degrees = std::atan2(horizontal, down) * 180.0 / 3.14159265358979323846;
    return true;
}

void DroneCameraController::TouchLook() {
    if (_input->InputIsLocked() || !lookPoint) return;
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    const engine::Transform& view = camera->GetTransform();

    engine::Vector3 forward = view.Forward();
    // Flattened and renormalized, so a vertical drag keeps its speed however steeply the camera
    // looks down. With no horizontal part left it becomes zero, and only sideways drags still move
    // the point.
    forward.y = 0.0f;
    forward = forward.Magnitude() < minimalHorizontalForward ? engine::Vector3::zero : forward.Normalized();
    const engine::Vector3 right = view.Right();
    const engine::Vector2 velocity = _input->TouchVelocity();

    engine::Transform& look = lookPoint->GetTransform();
    const engine::Vector3 from = look.Position();
    const engine::Vector3 target = from + right * velocity.x + forward * velocity.y;
    // Stored before the angle check, so it can hold a target whose move is then refused.
    _targetPosition = target;

    // Both drag axes use sensitivity.x. A 0.02 s frame at sensitivity 5 covers 0.1 of the way, so
    // a velocity of 10 moves the point 1 unit; the upper clamp keeps a long frame from
    // overshooting the target.
    const float share = engine::Mathf::Clamp(DeltaTime() * _config->sensitivity.x, 0.0f, 1.0f);
    const engine::Vector3 candidate = from + (target - from) * share;

    double angle = 0.0;
    if (!AngleFromStraightDown(candidate - view.Position(), angle)) return;
    // A refused move is dropped whole, not cut back to the edge. With the camera 40 above the
    // point's level, a point 30 away horizontally gives 36.9 degrees and is taken; one 240 away
    // gives 80.5 and is refused.
    if (angle >= _minAngle - bandEdgeDegrees && angle <= _maxAngle + bandEdgeDegrees)
        look.SetPosition(candidate);
}

}  // namespace Game::Scripts::Drone

/*
 * Steers the drone's battle cameras from screen, level and flight-path events. Construct stores
 * the collaborators and has to run before Start, which checks the scene references, sets the first
 * fields of view and makes the subscriptions. Update then copies the main camera's field of view
 * to the units camera and sets the flight speed from the distance to the closest enemy. Camera
 * states are switched by animator triggers. For the view of an enemy, PrepareLookAtEnemie picks
 * the unit and LookAtTank later aims at it.
 */
#include "drone/camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "drone/camera/TimeRegulator.h"
#include "drone/input/IInput.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Drone {

namespace {

constexpr float zoomOff = 0.5f;
// From this level on the battle switches to Control by itself; earlier levels leave it to the tutorial.
constexpr int automaticControlAboveLevel = 1;
constexpr std::string_view lookAtEnemyTrigger = "LookAtEnemie";

}  // namespace

CameraController::CameraController() : Component(engine::Phase::Update) {}

void CameraController::DescribeFields(engine::FieldTable<CameraController>& t) {
    t.Field("_animator", &CameraController::_animator)
        .Field("controlledRocketCamera", &CameraController::controlledRocketCamera)
        .Field("machineGunCamera", &CameraController::machineGunCamera)
        .Field("machineGunLookAtCamera", &CameraController::machineGunLookAtCamera)
        .Field("controlRocketStartCamera", &CameraController::controlRocketStartCamera)
        .Field("lookAtEnemiesCamera", &CameraController::lookAtEnemiesCamera)
        .Field("_specialDollyCart", &CameraController::_specialDollyCart)
        .Field("_startDollyCart", &CameraController::_startDollyCart)
        .Field("_regulator", &CameraController::_regulator)
        .Field("_curve", &CameraController::_curve)
        .Field("disableCameraIncrementSpeed", &CameraController::disableCameraIncrementSpeed);
}

// Stores addresses without using them, so the objects passed in have to outlive this component.
// The main camera is held by a Ref instead and is tested before each use.
void CameraController::Construct(Infrastructure::ILevelUnitsContainer& unitsContainer,
                                 UI::DroneGameplayScreen& screen, Infrastructure::LevelEvents& levelEvents,
                                 IInput& input, const Configs::PlayerConfig& playerConfig,
                                 const Configs::DronesConfig& dronesConfig,
                                 Infrastructure::IPlayerDataController& dataController,
                                 engine::Camera& mainCamera, engine::CameraSystem& cameras) {
    _unitsContainer = &unitsContainer;
    _screen = &screen;
    _levelEvents = &levelEvents;
    _input = &input;
    _playerConfig = &playerConfig;
    _dronesConfig = &dronesConfig;
    _dataController = &dataController;
    _mainCamera = engine::Ref<engine::Camera>(mainCamera);
    _cameras = &cameras;
}

// Gathers all the gaps before throwing, so one error names every missing element, as in
// "_animator, _curve". The rocket cameras, the enemy camera and the special cart are optional:
// they are not listed here, and the code tests them where it uses them.
void CameraController::RequireElements() const {
    std::vector<std::string> missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    need(static_cast<bool>(_animator), "_animator");
    need(static_cast<bool>(machineGunCamera), "machineGunCamera");
    need(static_cast<bool>(machineGunLookAtCamera), "machineGunLookAtCamera");
    need(static_cast<bool>(_startDollyCart), "_startDollyCart");
    need(static_cast<bool>(_regulator), "_regulator");
    need(static_cast<bool>(_curve), "_curve");
    if (missing.empty()) return;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    throw std::runtime_error("CameraController on '" + GetGameObject().Path() + "' lacks " + names);
}

void CameraController::Start() {
    RequireElements();
    engine::GameObject& owner = GetGameObject();

    // Read before the speed is set to zero, since the game start handler and IncrementSpeed both
    // build on this value; reading it afterwards would leave them with a base of 0.
    defaultSpeed = _curve->FollowSpeed();
    _curve->SetFollowSpeed(0.0f);

    machineGunCamera->SetFieldOfView(_dronesConfig->CameraDefaultFov);
    // The target is read once, so a later change of what the look-at camera follows does not reach
    // this camera.
    machineGunCamera->SetLookAt(machineGunLookAtCamera->Follow());
    machineGunLookAtCamera->SetFieldOfView(_dronesConfig->CameraDefaultFov);

    _screen->OnZoomChange().Subscribe(owner, [this](float zoom) { Zoom(zoom); });

    if (_specialDollyCart) _specialStartPos = _specialDollyCart->Position();

    // Touch stays locked while the intro flies.
    _regulator->OnStartPath().Subscribe(owner, [this] { _input->LockInput(*this); });
    // Lock and unlock both pass this component, so the release names the same holder as the lock.
    _regulator->OnEndPath().Subscribe(owner, [this] { _input->UnlockInput(*this); });

    // The event can come long after Start made its checks, so the references are tested again
    // before the flight is rewound and released.
    _levelEvents->OnGameStart().Subscribe(owner, [this] {
        if (_startDollyCart) _startDollyCart->SetPosition(0.0f);
        if (_regulator) _regulator->StartTimings();
        if (_curve) _curve->SetFollowSpeed(defaultSpeed);
    });

    // The comparison is strict: level 1 gets no automatic switch and level 2 is the first that
    // does. The level is read once, here, so a change during the battle has no effect on it.
    if (_dataController->Data().Level > automaticControlAboveLevel) {
        _levelEvents->OnGameStart().Delay(ControlAfterGameStartSeconds).Subscribe(owner, [this] {
            SetState(CameraState::Control);
        });
    }

    _startDollyCart->SetPosition(0.0f);

    // The main camera begins with one mask and changes to the gameplay mask when the screen first
    // starts to open; First() keeps later openings from setting it again.
    if (_mainCamera) _mainCamera->SetCullingMask(_playerConfig->_cameraMask.bits);
    _screen->OnScreenOpenStart().First().Subscribe(owner, [this] { UpdateCulling(); });

    // The units camera is taken by position, as the second in the system's list, so the order of
    // that list matters. With fewer than two cameras the reference stays empty and Update skips
    // the copy.
    const std::vector<engine::Camera*> all = _cameras->AllCameras();
    if (all.size() > 1) _unitsCamera = engine::Ref<engine::Camera>(all[1]);
}

void CameraController::Update() {
    engine::Camera* units = _unitsCamera.Get();
    engine::Camera* main = _mainCamera.Get();
    if (units != nullptr && main != nullptr) units->SetFieldOfView(main->FieldOfView());
    if (!disableCameraIncrementSpeed) IncrementSpeed();
}

void CameraController::IncrementSpeed() {
    if (!_curve || !machineGunLookAtCamera) return;
    const float distance =
        _unitsContainer->DistanceToClosesetInXZPlane(machineGunLookAtCamera->GetTransform());
    const float range = _playerConfig->cameraSpeedIncrementRange;
    // No enemy (infinity) reads the curve at 1; so does a range that is not positive, which would
    // otherwise divide by zero.
    const float at = range > 0.0f && !std::isnan(distance) ? std::min(distance, range) / range : 1.0f;
    // The speed is worked out from defaultSpeed each time, not from the current speed, so the
    // increments do not add up over frames. With a range of 20 and an enemy 5 away the curve is
    // read at 0.25; if it gives 0.5 there and the increment is 4, the speed is defaultSpeed + 2.
    // An enemy beyond the range reads the curve at 1.
    _curve->SetFollowSpeed(defaultSpeed + _playerConfig->cameraSpeedIncrementCurve.Evaluate(at) *
                                              _playerConfig->cameraSpeedIncrement);
}

void CameraController::Zoom(float zoom) {
    // A zoom of 0.5 leaves the default field of view. With limits of 20, zoom 1 adds 10 degrees
    // and zoom 0 takes 10 away; the value is not clamped here.
    const float fieldOfView = _dronesConfig->CameraDefaultFov + (zoom - zoomOff) * FOVAdditivLimits;
    if (machineGunCamera) machineGunCamera->SetFieldOfView(fieldOfView);
    if (machineGunLookAtCamera) machineGunLookAtCamera->SetFieldOfView(fieldOfView);
}

void CameraController::UpdateCulling() {
    if (engine::Camera* main = _mainCamera.Get()) main->SetCullingMask(_playerConfig->gpMask.bits);
}

void CameraController::SetState(CameraState state) {
    if (_animator) _animator->SetTrigger(TriggerOf(state));
}

// Points the rocket cameras at a new target and puts the special cart back where Start found it,
// so each rocket's shot begins from the same place. Start has to have run first, or that position
// has not been recorded.
void CameraController::UpdateControlledRocketTargetCamera(engine::Transform& target) {
    if (controlledRocketCamera) controlledRocketCamera->SetFollow(&target);
    if (controlRocketStartCamera) controlRocketStartCamera->SetLookAt(&target);
    if (_specialDollyCart) _specialDollyCart->SetPosition(_specialStartPos);
}

// Picks the unit outside the player's team that is nearest to the main camera, by full 3D
// distance; on a tie the first one found stays. If there is none it logs an error and leaves the
// previous choice as it was.
void CameraController::PrepareLookAtEnemie() {
    engine::Camera* main = _mainCamera.Get();
    if (main == nullptr) return;
    const engine::Vector3 from = main->GetTransform().Position();
    Units::UnitController* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Units::UnitController* unit : GetServices().FindObjectsOfType<Units::UnitController>()) {
        if (unit->Team() == Units::Team::Player) continue;
        const float distance = engine::Vector3::Distance(unit->GetTransform().Position(), from);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        engine::Log::Error("CameraController on '" + GetGameObject().Path() +
                           "' found no unit outside the player's side to look at");
        return;
    }
    // Kept as a Ref because LookAtTank runs later and has to be able to tell when there is no
    // enemy to aim at.
    _enemie = engine::Ref<engine::GameObject>(nearest->GetGameObject());
    if (lookAtEnemiesCamera) lookAtEnemiesCamera->SetLookAt(&_enemie->GetTransform());
}

// The trigger fires even without an enemy; only the aiming is skipped. The look target is moved to
// the enemy's position at this moment and does not follow it afterwards, so a moving enemy needs
// another call.
void CameraController::LookAtTank() {
    if (_animator) _animator->SetTrigger(lookAtEnemyTrigger);
    if (!_enemie || !machineGunLookAtCamera) return;
    if (engine::Transform* lookTarget = machineGunLookAtCamera->LookAt())
        lookTarget->SetPosition(_enemie->GetTransform().Position());
}

}  // namespace Game::Scripts::Drone

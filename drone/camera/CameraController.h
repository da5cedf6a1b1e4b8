#pragma once

// The drone camera rig of a battle: its virtual cameras switched by animator trigger, the intro along
// the start dolly path, the zoom, the culling masks, the speed of the rig along its spline path by the
// distance to the nearest enemy, and the tutorial's look-at-enemy shot. A gameplay-scene component,
// bound from the hierarchy.

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "drone/camera/DroneCameraTypes.h"
#include "drone/camera/TimeRegulator.h"
#include "drone/input/IInput.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Drone {

class CameraController final : public engine::Component {
public:
    // Field-of-view change over the full zoom range, degrees.
    static constexpr float FOVAdditivLimits = -40.0f;
    // From level 2 on, the view goes to Control this long after the battle starts (scaled time).
    static constexpr double ControlAfterGameStartSeconds = 4.0;

    CameraController();

    static void DescribeFields(engine::FieldTable<CameraController>& t);

    void Construct(Infrastructure::ILevelUnitsContainer& unitsContainer, UI::DroneGameplayScreen& screen,
                   Infrastructure::LevelEvents& levelEvents, IInput& input,
                   const Configs::PlayerConfig& playerConfig, const Configs::DronesConfig& dronesConfig,
                   Infrastructure::IPlayerDataController& dataController, engine::Camera& mainCamera,
                   engine::CameraSystem& cameras);

    // Set with the scene.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::VirtualCamera> controlledRocketCamera;
    engine::Ref<engine::VirtualCamera> machineGunCamera;
    engine::Ref<engine::VirtualCamera> machineGunLookAtCamera;
    engine::Ref<engine::VirtualCamera> controlRocketStartCamera;
    engine::Ref<engine::VirtualCamera> lookAtEnemiesCamera;
    engine::Ref<engine::DollyCart> _specialDollyCart;
    engine::Ref<engine::DollyCart> _startDollyCart;
    engine::Ref<TimeRegulator> _regulator;
    engine::Ref<engine::PathFollower> _curve;
    bool disableCameraIncrementSpeed = false;

    // Fires the animator trigger named after the state.
    void SetState(CameraState state);
    // The special rocket's cameras follow and watch the rocket; the special cart goes back to its start.
    void UpdateControlledRocketTargetCamera(engine::Transform& target);
    // The tutorial's shot: choose the nearest unit not of the player's side and point the look-at-enemy
    // camera at it; then switch to it and move the aiming view's look target there.
    void PrepareLookAtEnemie();
    void LookAtTank();
    engine::VirtualCamera* MachineGunLookCamera() const { return machineGunLookAtCamera.Get(); }

    // Both aiming cameras: the default field of view plus (zoom - 0.5) x FOVAdditivLimits.
    void Zoom(float zoom);

    float DefaultSpeed() const { return defaultSpeed; }
    float SpecialStartPos() const { return _specialStartPos; }
    engine::Camera* UnitsCamera() const { return _unitsCamera.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    // Every element the rig drives; one content error naming all that are missing.
    void RequireElements() const;
    void UpdateCulling();
    void IncrementSpeed();

    Infrastructure::ILevelUnitsContainer* _unitsContainer = nullptr;
    UI::DroneGameplayScreen* _screen = nullptr;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    IInput* _input = nullptr;
    const Configs::PlayerConfig* _playerConfig = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::Ref<engine::Camera> _mainCamera;
    engine::CameraSystem* _cameras = nullptr;

    float defaultSpeed = 0.0f;
    float _specialStartPos = 0.0f;
    engine::Ref<engine::Camera> _unitsCamera;
    engine::Ref<engine::GameObject> _enemie;
};

}  // namespace Game::Scripts::Drone

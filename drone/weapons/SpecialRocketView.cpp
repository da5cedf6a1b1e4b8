/*
 * Start creates two holder objects, a pitch one under a yaw one, gives the pitch holder to the
 * camera as its target and locks touch. After that FixedUpdate turns the holders by the touch
 * movement and passes the pitch holder's forward to the rocket as its direction, while Update
 * counts the lifetime and sets off the explosion. The view never turns the rocket itself; it only
 * hands over a direction. Construct has to come before Start, which uses the injected input
 * without a null check.
 */
#include "drone/weapons/SpecialRocketView.h"

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/camera/CameraController.h"
#include "drone/input/IInput.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/SpecialRocketController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/ReactiveAll.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Drone {

void SpecialRocketView::DescribeFields(engine::FieldTable<SpecialRocketView>& t) {
    t.Field("rocket", &SpecialRocketView::_rocket);
}

// Both phases are needed: steering runs in FixedUpdate and the lifetime count in Update.
SpecialRocketView::SpecialRocketView() : Component(engine::Phase::FixedUpdate | engine::Phase::Update) {}

void SpecialRocketView::Construct(IInput& input, const Configs::PlayerConfig& config,
                                  CameraController& cameraController, UI::DroneGameplayScreen& screen,
                                  Infrastructure::ISoundController& soundController) {
    _input = &input;
    _config = &config;
    _cameraController = cameraController;
    _screen = screen;
    _soundController = &soundController;
}

void SpecialRocketView::Awake() {
    if (!_rocket) _rocket = GetGameObject().GetComponentInChildren<Rocket>(true);
}

void SpecialRocketView::Start() {
    Rocket* rocket = _rocket.Get();
    // Leaving here means no holders are created, so FixedUpdate does nothing, and neither the
    // camera nor the touch lock is changed.
    if (rocket == nullptr) {
        engine::Log::Error("SpecialRocketView on '" + GetGameObject().Path() + "' has no Rocket to steer");
        return;
    }
    // Tells OnDestroy that the flight ended by its explosion.
    rocket->OnHit().First().Subscribe(*this, [this](const HitData&) { _exploded = true; });

    engine::SceneRoots& scene = *GetGameObject().GetScene();
    engine::GameObject& yaw = scene.CreateRoot(YawHolderName);
    engine::GameObject& pitch = scene.CreateRoot(PitchHolderName);
    pitch.GetTransform().SetParent(&yaw.GetTransform(), true);
    yConventionTransform = yaw;
    zConventionTransform = pitch;
    const engine::GameObject* launchPoint =
        GetServices().GetRegistry().FindWithTag(SpecialRocketController::LaunchPointTag);
    // The first flight direction comes from here, as FixedUpdate reads this holder's forward;
    // without a launch point the view's own rotation serves.
    pitch.GetTransform().SetRotation(launchPoint ? launchPoint->GetTransform().Rotation()
                                                 : GetTransform().Rotation());

    CameraController* camera = _cameraController.Get();
    if (camera != nullptr) {
        camera->SetState(CameraState::Special);
        camera->UpdateControlledRocketTargetCamera(pitch.GetTransform());
    }
    if (UI::DroneGameplayScreen* screen = _screen.Get())
        screen->OnSwitchDroneWeaponType().Execute(DroneWeaponType::SpecialRocket);

    _input->LockInput(*this);
    // Equal to SpecialRocketController::HoldSeconds, so steering opens as the hold ends; change
    // the two together.
    engine::Timer(InputLockSeconds).Subscribe(*this, [this] { _input->UnlockInput(*this); });

    if (camera == nullptr) return;
    // Held by the camera rig, which outlives the rocket and its view.
    const engine::Ref<engine::GameObject> yawHolder = yaw;
    const engine::Ref<engine::GameObject> pitchHolder = pitch;
    const engine::Ref<UI::DroneGameplayScreen> screen = _screen;
    // Bound to the camera's object because the view may be gone when the delay runs out. For the
    // same reason the lambda captures no member of the view, and the screen and holders go in as
    // Refs, which read as null once their objects are destroyed.
    rocket->OnHit()
        .Delay(ReturnAfterHitSeconds)
        .First()
        .Subscribe(camera->GetGameObject(), [camera, screen, yawHolder, pitchHolder](const HitData&) {
            camera->SetState(CameraState::Control);
            if (UI::DroneGameplayScreen* hud = screen.Get())
                hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::MachineGun);
            if (engine::GameObject* holder = yawHolder.Get()) engine::Destroy(*holder);
            if (engine::GameObject* holder = pitchHolder.Get()) engine::Destroy(*holder);
        });
}

void SpecialRocketView::FixedUpdate() {
    engine::GameObject* yaw = yConventionTransform.Get();
    engine::GameObject* pitch = zConventionTransform.Get();
    if (yaw == nullptr || pitch == nullptr) return;
    const engine::Vector2 touch = _input->TouchVelocity();
    const engine::Vector2 sensitivity = _config->specialProjectileSensitivity;
    // The pitch holder is a child, so it moves along with the yaw holder.
    yaw->GetTransform().SetPosition(GetTransform().Position());
    // Applied per physics step without a time factor: a touch of 4 at a sensitivity of 0.5 turns
    // by 2 in that step, so a changed step rate changes the steering.
    yaw->GetTransform().Rotate(engine::Vector3::up, touch.x * sensitivity.x);
    // Dragging up lifts the nose.
    pitch->GetTransform().Rotate(engine::Vector3::right, -(touch.y * sensitivity.y));
    if (Rocket* rocket = _rocket.Get()) rocket->UpdateVelocityDirection(pitch->GetTransform().Forward());
}

void SpecialRocketView::Update() {
    _timer += DeltaTime();
    Rocket* rocket = _rocket.Get();
    // The count includes the held seconds, so of the 20 about 17 remain for steered flight. The
    // IsDead test keeps later frames from exploding the rocket again.
    if (_timer >= DroneLifeTime && rocket != nullptr && !rocket->IsDead()) rocket->Boom();
}

void SpecialRocketView::OnDestroy() {
    if (!_exploded && _soundController != nullptr) _soundController->StopSpecialDroneMovementSound();
}

}  // namespace Game::Scripts::Drone

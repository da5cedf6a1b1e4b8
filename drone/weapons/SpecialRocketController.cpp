/*
 * Launches the special rocket when its HUD button is clicked and puts the view back once it
 * explodes. Construct stores the collaborators, then Initialize subscribes Shoot to the click, and
 * Dispose ends that subscription. Shoot creates the rocket, sets it on its delayed flight, changes
 * the HUD and view for the flight and spends a charge through SpendCharge. The rocket's hit then
 * leads to OnRocketHit, which reverses the HUD, view and sound changes.
 */
#include "drone/weapons/SpecialRocketController.h"

#include <exception>
#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/camera/ImpulseController.h"
#include "drone/view/VolumeController.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/SpecialRocketView.h"
#include "engine/audio/IAudioManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"
#include "engine/reactive/ReactiveAll.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Drone {

void SpecialRocketController::Construct(ImpulseController& impulseController,
                                        Infrastructure::IPlayerDataController& dataController,
                                        UI::DroneGameplayScreen& screen, const Configs::PlayerConfig& config,
                                        std::vector<VolumeController*> volumeControllers,
                                        const Configs::DronesConfig& dronesConfig,
                                        Infrastructure::ISoundController& soundController,
                                        engine::IAudioManager& audioManager, engine::di::Resolver& resolver) {
    _impulseController = impulseController;
    _dataController = &dataController;
    _screen = screen;
    _config = &config;
    // Only the first controller is used. An empty list leaves the Ref unset, and the code that
    // switches the views tests for that.
    if (!volumeControllers.empty()) _volumeController = *volumeControllers.front();
    _dronesConfig = &dronesConfig;
    _soundController = &soundController;
    _audioManager = &audioManager;
    // The scope serves two purposes in Shoot: finding the launch point through its registry and
    // instantiating the rocket.
    _container = &resolver.GetScope();
}

// Needs Construct first, as both the reset and the click subscription go through _screen. Without
// a screen no click handler is attached.
void SpecialRocketController::Initialize() {
    Reset();
    if (UI::DroneGameplayScreen* screen = _screen.Get())
        _disposable.Add(screen->OnControlledRocketClick().Subscribe([this] { Shoot(); }));
}

// Covers the click subscription only; the hit subscription made in Shoot is bound to the rocket's
// object instead.
void SpecialRocketController::Dispose() {
    _disposable.Dispose();
}

// Also publishes the zero, so the HUD's progress display follows both at start-up and after a
// launch.
void SpecialRocketController::Reset() {
    _progress = 0.0f;
    if (UI::DroneGameplayScreen* screen = _screen.Get()) screen->OnDamageProgress().Execute(_progress);
}

// Returns the root of the launched object, or null if nothing was launched. Each check that can
// fail comes before the progress reset and the charge, so a failed launch costs the player
// neither.
engine::GameObject* SpecialRocketController::Shoot() {
    if (!_config->specialRocket.IsSet()) {
        engine::Log::Error(
            "SpecialRocketController: playerConfig.specialRocket names no template; nothing is "
            "launched");
        return nullptr;
    }
    // Looked up at each launch and not cached, so the launch point may change between launches.
    const engine::GameObject* launchPoint =
        _container->GetServices().GetRegistry().FindWithTag(LaunchPointTag);
    if (launchPoint == nullptr) {
        engine::Log::Error(std::string("SpecialRocketController: no active object tagged \"") +
                           LaunchPointTag + "\" to launch from; nothing is launched");
        return nullptr;
    }
    const engine::Transform& from = launchPoint->GetTransform();

    engine::GameObject& made =
        _container->Instantiate(_config->specialRocket.Factory(), from.Position(), from.Rotation());
    // The search includes children, so the Rocket need not sit on the template's root. That is why
    // the code below keeps made and rocket apart.
    Rocket* rocket = made.GetComponentInChildren<Rocket>(true);
    if (rocket == nullptr || made.GetComponentInChildren<SpecialRocketView>(true) == nullptr) {
        engine::Log::Error("SpecialRocketController: the template '" + _config->specialRocket.path +
                           "' lacks its Rocket or SpecialRocketView; nothing is launched");
        engine::Destroy(made);
        return nullptr;
    }
    // The launch point's forward becomes the flight direction, which the delayed start needs for
    // its turn after the hold.
    rocket->Setup(Units::Team::Player, from.Forward());
    rocket->StartWithDelay(HoldSeconds, FlightSpeed, BlastRadius);
    if (VolumeController* views = _volumeController.Get()) views->DisableAnyColorVolumes();
    // Ends with the rocket's object, which the explosion destroys.
    rocket->OnHit().First().Subscribe(made, [this](const HitData&) { OnRocketHit(); });
    // Reached only after a successful launch, so progress is kept when one of the checks above
    // returns early.
    Reset();
    if (UI::DroneGameplayScreen* screen = _screen.Get()) screen->SpecialRocketCgState(false);
    SpendCharge();
    _soundController->StartSpecialDroneMovementSound();
    return &made;
}

// The rocket is already in flight when this runs, so a missing entry is logged and the launch
// stands.
void SpecialRocketController::SpendCharge() {
    Infrastructure::SpecialWeaponData* charges =
        _dataController->Data().GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket);
    if (charges == nullptr) {
        engine::Log::Error(
            "SpecialRocketController: the saved record has no SpecialRocket entry; the launch "
            "spends no charge");
        return;
    }
    // The count changes before the event and the save, so listeners and the stored record both get
    // the new value.
    charges->AmmoCount -= 1;
    _dataController->OnSpecialWeaponDataUpdate().Execute();
    _dataController->Save();
}

// Counterpart of the end of Shoot: colour volumes back on, HUD group restored, movement sound
// stopped. The explosion sound comes from the drones config and not from the rocket.
void SpecialRocketController::OnRocketHit() {
    if (VolumeController* views = _volumeController.Get()) views->ActivateCurrentColorVolume();
    if (UI::DroneGameplayScreen* screen = _screen.Get()) screen->SpecialRocketCgState(true);
    _audioManager->Play(_dronesConfig->specialRocketSoundExplosion.path, 1.0f);
    _soundController->StopSpecialDroneMovementSound();
    if (ImpulseController* impulses = _impulseController.Get()) impulses->InvokeShake(ImpulseType::Explosion);
}

}  // namespace Game::Scripts::Drone

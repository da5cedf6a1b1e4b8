/*
 * Passes the weapon chosen on the HUD on to the machine gun and the rocket launchers as waiting
 * flags. Construct() has to come first, since Initialize() frees the gun and then hooks
 * SwitchWeapon() to the HUD's selection. Dispose() ends that subscription, whose handler captures
 * this object.
 */
#include "drone/weapons/DroneWeaponController.h"

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/RocketController.h"

namespace Game::Scripts::Drone {

void DroneWeaponController::Construct(UI::DroneGameplayScreen& screen,
                                      MachineGunController& machineGunController,
                                      std::vector<RocketController*> rocketControllers) {
    _screen = screen;
    _machineGunController = machineGunController;
    for (RocketController* launcher : rocketControllers) _rocketControllers.emplace_back(launcher);
}

void DroneWeaponController::Initialize() {
    // The gun is freed before the subscription is made, so a selection delivered while subscribing
    // would have the last word.
    if (MachineGunController* gun = _machineGunController.Get()) gun->SetWaitingState(false);
    if (UI::DroneGameplayScreen* screen = _screen.Get()) {
        _disposable.Add(screen->OnSwitchDroneWeaponType().Subscribe(
            [this](DroneWeaponType type) { SwitchWeapon(type); }));
    }
}

void DroneWeaponController::Dispose() {
    _disposable.Dispose();
}

// Choosing the gun again while it fires sets its flag to true and back within one call. Its
// machine reads the flag only in its own Update(), so the burst is not broken.
void DroneWeaponController::SwitchWeapon(DroneWeaponType type) {
    MachineGunController* gun = _machineGunController.Get();
    // The rocket launcher and the artillery strike join here, before and after the gun, as they come.
    if (gun != nullptr) gun->SetWaitingState(true);
    for (const engine::Ref<RocketController>& launcher : _rocketControllers) {
        if (launcher) launcher->SetWaitingState(true);
    }
    switch (type) {
        case DroneWeaponType::MachineGun:
            if (gun != nullptr) gun->SetWaitingState(false);
            break;
        case DroneWeaponType::Rocket:
            for (const engine::Ref<RocketController>& launcher : _rocketControllers) {
                if (launcher) launcher->SetWaitingState(false);
            }
            break;
        // Neither choice frees anything here: the gun and the launchers stay waiting.
        case DroneWeaponType::ArtilleryStrike:
        case DroneWeaponType::SpecialRocket:
            break;
    }
}

}  // namespace Game::Scripts::Drone

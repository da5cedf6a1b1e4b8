#include "drone/weapons/DroneWeaponController.h"

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/weapons/ArtilleryStrikeController.h"
#include "drone/weapons/MachineGunController.h"

namespace Game::Scripts::Drone {

void DroneWeaponController::Construct(UI::DroneGameplayScreen& screen,
                                      MachineGunController& machineGunController,
                                      ArtilleryStrikeController& artilleryStrikeController) {
    _screen = screen;
    _machineGunController = machineGunController;
    _artilleryStrikeController = artilleryStrikeController;
}

void DroneWeaponController::Initialize() {
    if (MachineGunController* gun = _machineGunController.Get()) gun->SetWaitingState(false);
    if (UI::DroneGameplayScreen* screen = _screen.Get()) {
        _disposable.Add(screen->OnSwitchDroneWeaponType().Subscribe(
            [this](DroneWeaponType type) { SwitchWeapon(type); }));
    }
}

void DroneWeaponController::Dispose() {
    _disposable.Dispose();
}

void DroneWeaponController::SwitchWeapon(DroneWeaponType type) {
    MachineGunController* gun = _machineGunController.Get();
    ArtilleryStrikeController* artillery = _artilleryStrikeController.Get();
    // The rocket launcher joins here, before the gun, as it comes.
    if (gun != nullptr) gun->SetWaitingState(true);
    if (artillery != nullptr) artillery->SetWaitingState(true);
    switch (type) {
        case DroneWeaponType::MachineGun:
            if (gun != nullptr) gun->SetWaitingState(false);
            break;
        case DroneWeaponType::ArtilleryStrike:
            if (artillery != nullptr) artillery->SetWaitingState(false);
            break;
        case DroneWeaponType::Rocket:
        case DroneWeaponType::SpecialRocket:
            break;
    }
}

}  // namespace Game::Scripts::Drone

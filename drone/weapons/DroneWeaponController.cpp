#include "drone/weapons/DroneWeaponController.h"

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/weapons/MachineGunController.h"

namespace Game::Scripts::Drone {

void DroneWeaponController::Construct(UI::DroneGameplayScreen& screen,
                                      MachineGunController& machineGunController) {
    _screen = screen;
    _machineGunController = machineGunController;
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
    // The rocket launcher and the artillery strike join here, before and after the gun, as they come.
    if (gun != nullptr) gun->SetWaitingState(true);
    switch (type) {
        case DroneWeaponType::MachineGun:
            if (gun != nullptr) gun->SetWaitingState(false);
            break;
        case DroneWeaponType::Rocket:
        case DroneWeaponType::ArtilleryStrike:
        case DroneWeaponType::SpecialRocket:
            break;
    }
}

}  // namespace Game::Scripts::Drone

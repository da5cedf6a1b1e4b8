#pragma once

// The weapon selection: turns each weapon the HUD publishes into the weapons' waiting flags, so only
// the chosen weapon's machine leaves its idle state. A plain service of the gameplay scope.

#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/RocketController.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "foundation/configs/DroneWeaponType.h"

namespace Game::Scripts::Drone {

class DroneWeaponController final : public engine::di::IInitializable, public engine::di::IDisposableService {
public:
    // The launcher comes as a list: a scene without one (a test's) simply has no rockets to switch.
    void Construct(UI::DroneGameplayScreen& screen, MachineGunController& machineGunController,
                   std::vector<RocketController*> rocketControllers);

    // The machine gun is selected when the battle's scope starts; then every selection is followed.
    void Initialize() override;
    void Dispose() override;

    // Every weapon waits, then the chosen one is freed; the special rocket frees none while it flies.
    void SwitchWeapon(DroneWeaponType type);

private:
    engine::Ref<UI::DroneGameplayScreen> _screen;
    engine::Ref<MachineGunController> _machineGunController;
    std::vector<engine::Ref<RocketController>> _rocketControllers;
    engine::CompositeDisposable _disposable;
};

}  // namespace Game::Scripts::Drone

#include "foundation/installers/DroneSceneInstaller.h"

#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battlefield/waves/DroneSceneController.h"
#include "battlefield/waves/WavesController.h"
#include "drone/camera/CameraController.h"
#include "drone/camera/EnemyCameraDetector.h"
#include "drone/weapons/DroneWeaponController.h"
#include "engine/di/ScopeBuilder.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Installers {

void DroneSceneInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    // In this order, as the others are built: SpecialRocketController, DroneSceneController,
    // CameraController, EnemyCameraDetector, DroneWeaponController.
    // Known to the container by its initialise and dispose roles only.
    builder.BindInterfaces<Infrastructure::DroneSceneController>();
    builder.BindFromHierarchy<Drone::CameraController>();
    builder.BindFromHierarchy<Drone::EnemyCameraDetector>();
    builder.BindInterfaces<Drone::DroneWeaponController>();
}

}  // namespace Game::Scripts::Installers

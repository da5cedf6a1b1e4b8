#pragma once

// The scope of a level's gameplay scene, a child of the environment scope so the battle sees the
// battlefield: the drone's camera rig now; its weapons and the battle flow join it as they are built.

#include "drone/camera/CameraController.h"
#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

class DroneSceneInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override {
        // In this order, as the others are built: SpecialRocketController, DroneSceneController,
        // CameraController, EnemyCameraDetector, DroneWeaponController.
        builder.BindFromHierarchy<Drone::CameraController>();
    }
};

}  // namespace Game::Scripts::Installers

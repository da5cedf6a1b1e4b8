#pragma once

// The drone's weapons in the gameplay scene's hierarchy, bound for the weapon selection in this order:
// the machine gun, then the rocket launchers and the artillery strikes as lists, so a scene without one
// simply has none to switch.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class DroneWeaponInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

#pragma once

// The drone's weapons in the gameplay scene's hierarchy, bound for the weapon selection: the machine
// gun and the artillery strike; the rocket launcher joins between them as it is built.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class DroneWeaponInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

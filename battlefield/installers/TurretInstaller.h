#pragma once

// The scope of one turret: its weapon, detector and effects, each the one below the installer.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class TurretInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

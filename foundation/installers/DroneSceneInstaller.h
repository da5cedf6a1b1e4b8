#pragma once

// The scope of a level's gameplay scene, a child of the environment scope so the battle sees the
// battlefield; the drone's weapons, cameras and the battle flow join it as they are built.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class DroneSceneInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

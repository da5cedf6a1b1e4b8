#pragma once

// The scope of a level's environment scene, a child of the application scope: the level's buildings,
// exploding props and units from its hierarchy, then the units registry over them; the waves join it
// as they are built.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class EnvironmentSceneInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

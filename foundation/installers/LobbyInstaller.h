#pragma once

// The scope of the lobby logic scene, a child of the application scope: the gauges, the lobby flow, the
// shelf and the player's drone model, in that order.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class LobbyInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

#pragma once

// The scope of one air-defence unit: its gun, the drone's machine-gun class, found in the unit's
// hierarchy. The gun stays in its waiting state, since nothing selects it.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class AirDefenceWeaponInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

#pragma once

// The scope part of an animated unit model: its animation controllers and its animator. It sits on the
// model and joins the unit's own context, so the unit's body and weapon share one scope with it.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class UnitAnimationInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

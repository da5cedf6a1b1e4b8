#pragma once

// The scope part of a building: the list of its part colliders, every collider on the installer's object
// or below it, inactive ones included, for the part separator. The installer sits on the object that
// holds the parts, so the list is the parts only: content whose list would take in the building's own
// collider, its camera detector or its destroyed version is refused when the scope is built.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"

namespace Game::Scripts::Installers {

class BuildingInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers

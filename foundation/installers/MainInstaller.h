#pragma once

// The application scope of the start scene: the services, the level event bus, the main camera and
// the screens, bound in the order their initialise and tick hooks must run; at the scene's start it
// sets the target frame rate.

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"
#include "engine/platform/IApplication.h"

namespace Game::Scripts::Installers {

class MainInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    static constexpr int TargetFrameRate = 60;

    void InstallBindings(engine::di::ScopeBuilder& builder) override;
    void Construct(engine::IApplication& application);

protected:
    void Start() override;

private:
    // The screens and their companions, bound after everything else.
    void InstallUI(engine::di::ScopeBuilder& builder);

    // A platform service of the project scope, alive for the whole run.
    engine::IApplication* _application = nullptr;
};

}  // namespace Game::Scripts::Installers

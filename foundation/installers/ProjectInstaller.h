#pragma once

// The project scope, parent of every other: the five configuration records of the content, then the
// engine services the game's services are made with (nothing falls back to the world's services).

#include "engine/di/IInstaller.h"
#include "foundation/configs/RootConfig.h"

namespace engine {
class World;
}  // namespace engine

namespace Game::Installers {

class ProjectInstaller final : public engine::di::IInstaller {
public:
    // The world must provide the platform services (store, application, audio, haptics).
    ProjectInstaller(Configs::RootConfig rootConfig, engine::World& world);

    // The scope owns copies of the records, so this installer may go once the scope is built.
    void InstallBindings(engine::di::ScopeBuilder& builder) override;

private:
    Configs::RootConfig rootConfig;
    engine::World& world;
};

}  // namespace Game::Installers

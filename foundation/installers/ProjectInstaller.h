#pragma once

// The project scope, parent of every other: the five configuration records of the content, then every
// engine service the game resolves (time, random, scenes, layers, input, physics, navigation, cameras,
// the content libraries, the platform, the SDKs and their account settings), so no game code reaches
// into the world's services.

#include "engine/di/IInstaller.h"
#include "foundation/configs/RootConfig.h"

namespace engine {
class World;
}  // namespace engine

namespace Game::Installers {

class ProjectInstaller final : public engine::di::IInstaller {
public:
    // The engine systems, libraries and platform services are looked up in the world when first resolved;
    // one the world lacks fails then, naming it.
    ProjectInstaller(Configs::RootConfig rootConfig, engine::World& world);

    // The scope owns copies of the records, so this installer may go once the scope is built.
    void InstallBindings(engine::di::ScopeBuilder& builder) override;

private:
    Configs::RootConfig rootConfig;
    engine::World& world;
};

}  // namespace Game::Installers

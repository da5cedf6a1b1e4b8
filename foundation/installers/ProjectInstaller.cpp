#include "foundation/installers/ProjectInstaller.h"

#include <memory>
#include <utility>

#include "engine/audio/IAudioManager.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/platform/IApplication.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/IKeyValueStore.h"
#include "engine/scene/World.h"

namespace Game::Installers {

ProjectInstaller::ProjectInstaller(Configs::RootConfig rootConfig, engine::World& world)
    : rootConfig(std::move(rootConfig)), world(world) {}

void ProjectInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindInstance(std::make_unique<Configs::SceneConfig>(rootConfig.sceneConfig));
    builder.BindInstance(std::make_unique<Configs::PlayerConfig>(rootConfig.playerConfig));
    builder.BindInstance(std::make_unique<Configs::DronesConfig>(rootConfig.dronesConfig));
    builder.BindInstance(std::make_unique<Configs::EffectsConfig>(rootConfig.effectsConfig));
    builder.BindInstance(std::make_unique<Configs::SoundConfig>(rootConfig.soundConfig));

    const engine::Services& services = world.GetServices();
    builder.BindInstance(world.GetTime());
    builder.BindInstance(world.GetRandom());
    builder.BindInstance(world.GetSceneManager());
    builder.BindInstance(services.Require<engine::IKeyValueStore>());
    builder.BindInstance(services.Require<engine::IApplication>());
    builder.BindInstance(services.Require<engine::IAudioManager>());
    builder.BindInstance(services.Require<engine::IHaptics>());
}

}  // namespace Game::Installers

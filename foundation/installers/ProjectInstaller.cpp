/*
 * Makes the content's configuration and the engine's services available to the scopes beneath it.
 * Configuration records are copied into objects the scope owns, the world's basic services are
 * bound as existing objects, and the rest are looked up by type when first resolved. The world is
 * held by reference, so it has to outlive those lookups.
 */
#include "foundation/installers/ProjectInstaller.h"

#include <memory>
#include <utility>

#include "engine/audio/IAudioManager.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/AnimatorControllerLibrary.h"
#include "engine/content-registry/MaterialLibrary.h"
#include "engine/content-registry/SpriteLibrary.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/IApplication.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/IKeyValueStore.h"
#include "engine/scene/World.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ISocialSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "engine/ui/EventSystem.h"

namespace Game::Installers {

// The records are taken by value and moved in, so a caller that passes a temporary avoids a second
// copy. Inside the initialisers the bracketed names mean the parameters, not the members.
ProjectInstaller::ProjectInstaller(Configs::RootConfig rootConfig, engine::World& world)
    : rootConfig(std::move(rootConfig)), world(world) {}

void ProjectInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    // Each record is bound under its own type, so a class can ask for just the part it needs.
    // Copying instead of moving leaves this installer's own records whole.
    builder.BindInstance(std::make_unique<Configs::SceneConfig>(rootConfig.sceneConfig));
    builder.BindInstance(std::make_unique<Configs::PlayerConfig>(rootConfig.playerConfig));
    builder.BindInstance(std::make_unique<Configs::DronesConfig>(rootConfig.dronesConfig));
    builder.BindInstance(std::make_unique<Configs::EffectsConfig>(rootConfig.effectsConfig));
    builder.BindInstance(std::make_unique<Configs::SoundConfig>(rootConfig.soundConfig));

    // What every world has.
    builder.BindInstance(world.GetTime());
    builder.BindInstance(world.GetRandom());
    builder.BindInstance(world.GetSceneManager());
    // The layers are reached through the world's services object, and these getters run now,
    // during installation, unlike the lookups below.
    builder.BindInstance(world.GetServices().GetLayers());

    // The engine systems and content libraries the application gives its world.
    builder.BindWorldService<engine::Input>();
    builder.BindWorldService<engine::EventSystem>();
    builder.BindWorldService<engine::PhysicsSystem>();
    builder.BindWorldService<engine::NavigationSystem>();
    builder.BindWorldService<engine::CameraSystem>();
    builder.BindWorldService<engine::TemplateLibrary>();
    builder.BindWorldService<engine::MaterialLibrary>();
    builder.BindWorldService<engine::SpriteLibrary>();
    builder.BindWorldService<engine::AnimatorControllerLibrary>();

    // The platform and the SDK stand-ins, by their interfaces.
    builder.BindWorldService<engine::IKeyValueStore>();
    builder.BindWorldService<engine::IApplication>();
    builder.BindWorldService<engine::IAudioManager>();
    builder.BindWorldService<engine::IHaptics>();
    builder.BindWorldService<engine::IAdMediationSdk>();
    builder.BindWorldService<engine::IAnalyticsSdk>();
    builder.BindWorldService<engine::IAttributionSdk>();
    builder.BindWorldService<engine::ISocialSdk>();
    builder.BindWorldService<engine::SdkAccountSettings>();
}

}  // namespace Game::Installers

/*
 * Builds the project scope from a ProjectInstaller over a world and checks by address that
 * resolving an engine service hands back the object that world owns, not a copy or a second
 * instance. The first test uses the world of a full GameWorld and runs a table of type-erased
 * lookups, one through the scope and one through the world's services for each row. The second
 * uses a bare world with just a container system, where a lookup has to throw. In both,
 * BuildProjectScope has to run before anything is resolved from ProjectScope().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/src/GameWorld.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/CameraSystem.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/DiTypes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/IApplication.h"
#include "engine/platform/IHaptics.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ISocialSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "engine/ui/EventSystem.h"
#include "foundation/installers/ProjectInstaller.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace dronegame {
namespace {

// What the game resolves of the engine, and the world's own instance it must get.
struct EngineService {
    // Printed with a failed check, since the two lookups return bare addresses that don't tell
    // which service a row is about.
    std::string name;
    std::function<const void*(engine::di::Scope&)> resolve;
    std::function<const void*(const engine::Services&)> provided;
};

// Erases T so that services of unrelated types fit in one table. Both lookups convert from a T
// pointer to const void*, so equal addresses mean the same object even where T is an interface
// that sits at an offset inside its implementation.
template <class T>
EngineService Service(std::string name) {
    return {std::move(name), [](engine::di::Scope& scope) -> const void* { return &scope.Resolve<T>(); },
            [](const engine::Services& services) -> const void* { return services.Find<T>(); }};
}

TEST(ProjectScope, binds_every_engine_service_the_game_resolves_to_the_worlds_own) {
    // Declared before the game, so it is destroyed after it and the directory outlives the world
    // that uses it.
    engine::testing::TemporaryDirectory temporary;
    GameWorld game({engine::ContentRoot(temporary.Path()), {}, {}, {}},
                   engine::DataDirectory(temporary.Path() / "data"), {});
    engine::World& world = game.GetWorld();
    // The scope gets a pointer to this installer, which therefore lives on the stack until the
    // test ends.
    Game::Installers::ProjectInstaller installer({}, world);
    engine::di::ContainerSystem& container = engine::di::ContainerSystem::Of(world);
    container.BuildProjectScope({&installer});
    engine::di::Scope& project = container.ProjectScope();
    const engine::Services& services = world.GetServices();

    const std::vector<EngineService> table{
        Service<engine::Input>("input"),
        Service<engine::EventSystem>("UI events"),
        Service<engine::PhysicsSystem>("physics"),
        Service<engine::NavigationSystem>("navigation"),
        Service<engine::CameraSystem>("cameras"),
        Service<engine::TemplateLibrary>("templates"),
        Service<engine::MaterialLibrary>("materials"),
        Service<engine::SpriteLibrary>("sprites"),
        Service<engine::AnimatorControllerLibrary>("animator controllers"),
        Service<engine::IKeyValueStore>("store"),
        Service<engine::IApplication>("application"),
        Service<engine::IAudioManager>("audio"),
        Service<engine::IHaptics>("haptics"),
        Service<engine::IAdMediationSdk>("ads"),
        Service<engine::IAnalyticsSdk>("analytics"),
        Service<engine::IAttributionSdk>("attribution"),
        Service<engine::ISocialSdk>("social"),
        Service<engine::SdkAccountSettings>("account settings"),
    };
    for (const EngineService& service : table) {
        const void* expected = service.provided(services);
        // Stops the test on null: if the lookup below threw, resolved would stay null and would
        // compare equal to a null expected.
        ASSERT_NE(expected, nullptr) << service.name << ": the application's world lacks it";
        const void* resolved = nullptr;
        // A throw is recorded without ending the loop, so one run reports the rest of the unbound
        // services too.
        EXPECT_NO_THROW(resolved = service.resolve(project)) << service.name;
        EXPECT_EQ(resolved, expected) << service.name;
    }
    // These four come from the world's own getters instead of Services::Find, so they are compared
    // outside the table.
    EXPECT_EQ(&project.Resolve<engine::Time>(), &world.GetTime());
    EXPECT_EQ(&project.Resolve<engine::Random>(), &world.GetRandom());
    EXPECT_EQ(&project.Resolve<engine::Layers>(), &world.GetServices().GetLayers());
    EXPECT_EQ(&project.Resolve<engine::SceneManager>(), &world.GetSceneManager());
}

// A world without a system resolves it to a clear failure, not a null.
TEST(ProjectScope, a_service_the_world_lacks_fails_when_resolved_naming_it) {
    engine::World world;
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    Game::Installers::ProjectInstaller installer({}, world);
    // Stands outside the try block: building the scope has to succeed without a physics system,
    // and the error may come no earlier than the resolve.
    container.BuildProjectScope({&installer});
    try {
        container.ProjectScope().Resolve<engine::PhysicsSystem>();
        // Reached just when Resolve returned instead of throwing.
        ADD_FAILURE() << "resolved a physics system the world never had";
    } catch (const engine::di::ContainerError& error) {
        EXPECT_NE(std::string(error.what()).find("the world provides no engine::PhysicsSystem"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace dronegame

/*
 * Runs the real building installer inside a dependency container and checks which colliders it
 * hands to the part separator, and which content it refuses. The fixture builds a project scope
 * with the shared services, then a start scene whose context adds no bindings of its own. Place()
 * instantiates a building template through that scene scope, so the building's own context runs
 * the installer. Good content yields a separator holding the parts; a stray collider makes Place()
 * throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle-ui/composition/BattleUiComponents.h"
#include "battlefield/composition/BattlefieldComponents.h"
#include "battlefield/installers/BuildingInstaller.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/scene/CodeSceneSource.h"
#include "tests/battlefield/buildings/BuildingFixture.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Building::Testing {
namespace {

using Units::Testing::InstallerOf;
using Units::Testing::PlainInstallerOf;

// Where the building installer and a stray collider sit in the building's template.
enum class Stray { None, OwnCollider, CameraDetector, DestroyedVersion };

// The members, services included, are built before the constructor body runs, which is why the
// body can already bind them.
class BuildingScope : public ::testing::Test {
protected:
    BuildingScope() : source(std::make_shared<engine::CodeSceneSource>()) {
        // The component types and their injectors are registered before anything is created, since
        // the container needs the injectors to fill in the components of the scene and of the
        // template.
        engine::RegisterEngineComponents(components);
        Composition::RegisterBattlefieldComponents(components);
        Composition::RegisterBattleUiComponents(components);
        world.GetServices().Provide(components.Injectors());
        world.GetSceneManager().SetSource(source);
        // These bindings sit in the project scope, so the building's dependencies are found by
        // going up from its own scope through the empty scene scope.
        projectInstaller = std::make_unique<PlainInstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(random);
            builder.BindInstance(events);
            builder.BindInstance(*services.arrows);
            builder.BindInstance(*services.bars);
            builder.BindInstance(services.cameras);
            builder.BindInstance<Infrastructure::ISoundController>(services.sound);
        });
        container.BuildProjectScope({projectInstaller.get()});
        source->Add("Start", [](engine::Scene& scene, engine::World&) {
            engine::GameObject& context = scene.CreateRoot("Context");
            // Binds nothing, but the scene still needs a context with a scope, as SceneScope()
            // dereferences the result.
            auto& installer = context.AddComponent<InstallerOf>([](engine::di::ScopeBuilder&) {});
            context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
        });
        // The scene source and the project scope must be ready by now: populating runs the "Start"
        // function above, and its context is set up on top of the project scope.
        world.GetSceneManager().PopulateStartScene();
        world.Step();
    }

    // The installer sits on the parts object unless `installerOnRoot`; `stray` adds a collider where
    // no part belongs but the installer's list would take it in.
    engine::GameObject& Place(Stray stray, bool installerOnRoot = false) {
        // The lambda captures by value and runs when the template is instantiated, so what the
        // installer throws comes out of Place() itself.
        const engine::ObjectTemplate building("building", [stray, installerOnRoot](engine::GameObject& root) {
            auto& controller = root.AddComponent<BuildingController>();
            // Named through the controller's constant, so the child keeps the name the
            // controller's code uses if that name changes.
            engine::GameObject& detector = root.CreateChild(BuildingController::CameraDetectorName);
            engine::GameObject& destroyed = root.CreateChild("Destroyed");
            destroyed.SetActive(false);
            controller.destroyedVersion = &destroyed;
            engine::GameObject& parts = root.CreateChild("Parts");
            auto& separator = parts.AddComponent<PartsSeparator>();
            controller.partsSeparator = &separator;
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& part = parts.CreateChild("Part" + std::to_string(i));
                // The parts are off, as they are before a first hit, so the installer's search has
                // to include inactive objects to find the three.
                part.SetActive(false);
                part.AddComponent<engine::BoxCollider>();
            }
            // On the parts object the installer sees just the part boxes. On the root its search
            // also covers the detector, the destroyed version and the root's own collider.
            engine::GameObject& installerObject = installerOnRoot ? root : parts;
            if (stray == Stray::OwnCollider) root.AddComponent<engine::BoxCollider>();
            if (stray == Stray::CameraDetector) detector.AddComponent<engine::SphereCollider>();
            // Placed one level down under an inactive object, so the check has to cover
            // descendants of the destroyed version, not just the object itself.
            if (stray == Stray::DestroyedVersion)
                destroyed.CreateChild("Rubble").AddComponent<engine::BoxCollider>();
            auto& installer = installerObject.AddComponent<Installers::BuildingInstaller>();
            root.AddComponent<engine::di::GameObjectContext>().AddInstaller(installer);
        });
        return SceneScope().Instantiate(building, engine::Vector3{}, engine::Quaternion{});
    }

    // Usable once the constructor has populated the start scene; the pointer is not checked before
    // it is dereferenced.
    engine::di::Scope& SceneScope() { return *container.SceneScope(world.GetSceneManager().StartScene()); }

    // Declared before the world, which is given this registry's injectors, so the registry is
    // destroyed after it.
    engine::ComponentRegistry components;
    engine::World world;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    // Handed to the container as a raw pointer, so the fixture keeps the ownership.
    std::unique_ptr<PlainInstallerOf> projectInstaller;
    engine::Random random{3};
    Infrastructure::LevelEvents events;
    BattleServices services{world.GetSceneManager().StartScene(), events};
};

// Order matters as well as number: the first and last names show that the list follows the order
// in which the children were created.
TEST_F(BuildingScope, the_parts_are_the_colliders_of_the_parts_object_in_hierarchy_order) {
    engine::GameObject& root = Place(Stray::None);
    const auto* separator = root.GetComponentInChildren<PartsSeparator>(true);
    ASSERT_NE(separator, nullptr);
    ASSERT_EQ(separator->PartsLeft(), 3u);
    EXPECT_EQ(separator->Parts()[0]->GetGameObject().Name(), "Part0");
    EXPECT_EQ(separator->Parts()[2]->GetGameObject().Name(), "Part2");
}

// reason is a piece of the expected message, which ties each stray collider to its own refusal
// rather than to just any failure.
struct StrayCase {
    const char* name;
    Stray stray;
    bool installerOnRoot;
    const char* reason;
};

class BuildingScopeRefuses : public BuildingScope, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(BuildingScopeRefuses, content_whose_parts_would_take_in_a_collider_that_is_no_part) {
    const StrayCase& c = GetParam();
    try {
        Place(c.stray, c.installerOnRoot);
        // Reached when Place() did not throw, which would mean the stray collider was accepted as
        // a part.
        FAIL() << "the building was built";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("BuildingInstaller on"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// The installer is on the root in each case, because from the parts object these colliders would
// be out of its reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingScopeRefuses,
    ::testing::Values(StrayCase{"own_collider", Stray::OwnCollider, true, "the building's own collider"},
                      StrayCase{"camera_detector", Stray::CameraDetector, true, "its camera detector"},
                      StrayCase{"destroyed_version", Stray::DestroyedVersion, true, "its destroyed version"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Scripts::Building::Testing

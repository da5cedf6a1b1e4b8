/*
 * Loads scenes from the loader tests' content folder into a full World and runs them. The fixture
 * wires layers, component types, templates, container and scene source together, and each test
 * then loads a scene by name and steps the world. The tests check the loaded values first, and
 * then what physics makes of them: a crate coming to rest on the ground and a limb hanging from a
 * joint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/content/LayersFile.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/di/ContainerSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/visual/MeshRenderer.h"

namespace engine::testing {
namespace {

// The content folder of the loader tests, beside this folder.
ContentRoot FixtureContent() {
    // Going up twice from this source file gives tests/engine, so the result is
    // tests/engine/content/fixtures. It rests on the path the compiler puts in __FILE__, so moving
    // this file to another depth breaks it.
    return ContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "fixtures");
}

// Wired as the application wires a world: layers from content, the engine's component types, the
// template library as a service, the content scene source, the container, then the start scene.
class TestRangeSceneTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the three systems are already in the
    // world when the project scope is built and the start scene populated.
    TestRangeSceneTest() {
        world.GetServices().GetLayers() = LoadLayers(root, "configs/layers.json");
        RegisterEngineComponents(components);
        world.GetServices().Provide(templates);
        world.GetSceneManager().SetSource(std::make_shared<ContentSceneSource>(templates));
        container.BuildProjectScope({});
        world.GetSceneManager().PopulateStartScene();
    }

    // The load is asynchronous, so the world is stepped before the scene is looked up. The result
    // is dereferenced unchecked: the name must be one that the content folder can load.
    Scene& Load(const std::string& name) {
        world.GetSceneManager().LoadSceneAsync(name);
        world.Step(2);
        return *world.GetSceneManager().FindScene(name);
    }
    Scene& LoadTestRange() { return Load("TestRange"); }

    // Members are initialised in the order of declaration. The template library takes the root,
    // the registry and the world's services, so these three must stay above it, and the system
    // references must stay below the world.
    ContentRoot root = FixtureContent();
    World world;
    ComponentRegistry components;
    TemplateLibrary templates{root, components, world.GetServices()};
    di::ContainerSystem& container = world.AddSystem<di::ContainerSystem>(world);
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
    CameraSystem& cameras = world.AddSystem<CameraSystem>();
};

TEST_F(TestRangeSceneTest, LoadsTheGroundTheCrateAndTheCameraAwake) {
    Scene& range = LoadTestRange();
    ASSERT_EQ(range.RootCount(), 5u);

    GameObject& ground = range.GetRoot(1);
    EXPECT_EQ(ground.Layer(), 3);
    EXPECT_EQ(ground.GetComponent<MeshRenderer>()->Shape(), PrimitiveShape::Plane);
    EXPECT_EQ(ground.GetComponent<BoxCollider>()->Size(), Vector3(10, 0.2f, 10));

    GameObject& crate = range.GetRoot(2);
    EXPECT_EQ(crate.Name(), "Crate");
    EXPECT_EQ(crate.Layer(), 10);
    EXPECT_EQ(crate.GetComponent<Rigidbody>()->Mass(), 4.0f);
    EXPECT_TRUE(crate.ActiveInHierarchy());

    Camera* main = Camera::Main(world.GetServices());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetGameObject().Name(), "Main Camera");
    EXPECT_EQ(main->FarClipPlane(), 500.0f);
    // Bits 0, 3 and 10 give 1 + 8 + 1024 = 1033; bits 3 and 10 are the layers checked above for
    // the ground and the crate.
    EXPECT_EQ(main->CullingMask(), (1u << 0) | (1u << 3) | (1u << 10));
}

TEST_F(TestRangeSceneTest, TheCrateFallsOntoTheGround) {
    Scene& range = LoadTestRange();
    GameObject& crate = range.GetRoot(2);
    world.Step(180);

    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    ColliderHit hit;
    ASSERT_TRUE(physics.Raycast(Ray(Vector3(3, 5, 3), Vector3::down), hit));
    // Comparing addresses shows that the ray hit this very ground object and not just one with
    // equal values.
    EXPECT_EQ(&hit.collider->GetGameObject(), &range.GetRoot(1));
}

TEST_F(TestRangeSceneTest, AJointReferencedByIdHoldsItsLimbUnderTheKinematicPelvis) {
    Scene& scene = Load("HangingLimb");
    GameObject& pelvis = scene.GetRoot(1);
    GameObject& thigh = scene.GetRoot(2);
    const CharacterJoint* joint = thigh.GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->ConnectedBody(), pelvis.GetComponent<Rigidbody>());
    EXPECT_EQ(joint->SwingLimit(), 30.0f);
    EXPECT_TRUE(joint->Id().IsValid());

    // The sideways push makes the limb swing, so the joint has to hold against movement and not
    // only against gravity.
    thigh.GetComponent<Rigidbody>()->SetVelocity(Vector3(2, 0, 0));
    world.Step(120);
    // The anchor 0.4 m above the thigh stays at the pelvis, 0.1 m above where the thigh started.
    const Vector3 anchor = thigh.GetTransform().TransformPoint(Vector3(0, 0.4f, 0));
    // The expected anchor at y 2.9 lies 0.1 below the pelvis at y 3, and may drift by less than
    // 0.05.
    EXPECT_LT(Vector3::Distance(anchor, Vector3(0, 2.9f, 0)), 0.05f);
    EXPECT_EQ(pelvis.GetTransform().Position(), Vector3(0, 3, 0));
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives colliders and rigidbodies as components on game objects and checks what comes back
 * through transforms, trigger listeners and queries. Objects are built in a world's start scene,
 * the world is stepped where time has to pass, and the results are read from the components or the
 * physics system. Sixty world steps take about one second, which is where the expected distances
 * come from. The fixture adds the physics system before a test body runs, since a collider needs
 * it; the last test uses a world without one and reads the log instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Keeps what it hears in order of arrival along with the other side's collider, so a test can
// check the phases, their order and who was met in one comparison.
class TriggerRecorder : public Component, public ITriggerListener {
public:
    TriggerRecorder() : Component(Phase::None) {}

    void OnTriggerEnter(Collider& other) override { heard.emplace_back(TriggerPhase::Enter, &other); }
    void OnTriggerExit(Collider& other) override { heard.emplace_back(TriggerPhase::Exit, &other); }

    std::vector<std::pair<TriggerPhase, Collider*>> heard;
};

class PhysicsComponents : public ::testing::Test {
protected:
    GameObject& Create(const std::string& name, Vector3 position) {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    BoxCollider& AddBox(GameObject& object, Vector3 size) {
        // The size is set on a collider already attached to the object, so this also relies on a
        // resize reaching the physics side after creation.
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    World world;
    // Must stay below world: members are initialised in declaration order, and this initialiser
    // calls into it.
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
};

TEST_F(PhysicsComponents, RigidbodyAddedAtRunTimeFallsAndItsTransformFollows) {
    AddBox(Create("Ground", {0.0f, -0.5f, 0.0f}), {20.0f, 1.0f, 20.0f});
    GameObject& crate = Create("Crate", {0.0f, 5.0f, 0.0f});
    AddBox(crate, Vector3::one);
    world.Step(30);
    // With a collider but no rigidbody the crate is static, so the position is compared exactly
    // and not within a tolerance.
    EXPECT_EQ(crate.GetTransform().Position(), Vector3(0.0f, 5.0f, 0.0f));

    auto& body = crate.AddComponent<Rigidbody>();
    // Turned kinematic before any step runs, so gravity never gets to act and the exact comparison
    // below still holds.
    body.SetIsKinematic(true);
    world.Step(30);
    EXPECT_EQ(crate.GetTransform().Position(), Vector3(0.0f, 5.0f, 0.0f));

    body.SetIsKinematic(false);
    // The 4.5 m fall takes just under a second; the rest of these four seconds lets the crate
    // settle. The ground's top is at -0.5 + 0.5 = 0, so the centre of a unit crate rests at 0.5.
    world.Step(240);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
}

TEST_F(PhysicsComponents, VelocityChangePushesTheBodyAndDestroyingTheBodyFreezesIt) {
    GameObject& puck = Create("Puck", Vector3::zero);
    puck.AddComponent<SphereCollider>();
    auto& body = puck.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // A heavy body shows that VelocityChange ignores mass: divided by 20 kg, the push would give
    // only 0.15 m/s. The velocity is read back before a step has run.
    body.SetMass(20.0f);
    body.AddForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_EQ(body.Velocity(), Vector3(3.0f, 0.0f, 0.0f));
    world.Step(60);
    EXPECT_NEAR(puck.GetTransform().Position().x, 3.0f, 0.1f);

    // At 3 m/s another second would take the puck to 6, so staying near 3 shows that its motion
    // ended with the body.
    Destroy(body);
    world.Step(60);
    EXPECT_NEAR(puck.GetTransform().Position().x, 3.0f, 0.1f);
}

TEST_F(PhysicsComponents, FastTriggerBulletTellsBothObjectsOnceAboutEachOther) {
    GameObject& wall = Create("Wall", Vector3::zero);
    BoxCollider& wallCollider = AddBox(wall, {0.2f, 4.0f, 4.0f});
    auto& wallEars = wall.AddComponent<TriggerRecorder>();
    GameObject& bullet = Create("Bullet", {-5.0f, 0.0f, 0.0f});
    auto& bulletCollider = bullet.AddComponent<SphereCollider>();
    bulletCollider.SetRadius(0.05f);
    bulletCollider.SetIsTrigger(true);
    auto& body = bullet.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& bulletEars = bullet.AddComponent<TriggerRecorder>();
    // At this speed the bullet moves 2.5 m in a sixtieth of a second while the wall is 0.2 thick,
    // so it can pass from one side to the other without ending a step inside.
    body.SetVelocity({150.0f, 0.0f, 0.0f});

    world.Step(10);

    using Heard = std::pair<TriggerPhase, Collider*>;
    // ElementsAre matches the whole list, so a repeated or swapped event fails. The wall is no
    // trigger itself, yet its listener must hear the bullet too.
    EXPECT_THAT(bulletEars.heard, ::testing::ElementsAre(Heard{TriggerPhase::Enter, &wallCollider},
                                                         Heard{TriggerPhase::Exit, &wallCollider}));
    EXPECT_THAT(wallEars.heard, ::testing::ElementsAre(Heard{TriggerPhase::Enter, &bulletCollider},
                                                       Heard{TriggerPhase::Exit, &bulletCollider}));
    EXPECT_GT(bullet.GetTransform().Position().x, 5.0f);
}

TEST_F(PhysicsComponents, RaysMeetTheColliderComponentAsItsObjectIsScaledMovedAndSwitched) {
    GameObject& target = Create("Target", {0.0f, 0.0f, 10.0f});
    // Scale 2 turns the unit box into one with half-size 1, so its near face is at 10 - 1 = 9, and
    // at 19 after the move below.
    target.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    BoxCollider& collider = AddBox(target, Vector3::one);
    const Ray forward(Vector3::zero, Vector3::forward);
    ColliderHit hit;

    ASSERT_TRUE(Physics::Raycast(collider, forward, hit));
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);

    target.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    physics.SyncTransforms();
    ASSERT_TRUE(physics.Raycast(forward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 19.0f);

    target.SetLayer(Layers::ignoreRaycastLayer);
    world.Step();
    EXPECT_FALSE(physics.Raycast(forward, hit));
    // The wider mask still finds the box, which proves that the miss above came from the layer and
    // not from a lost collider.
    EXPECT_TRUE(physics.Raycast(forward, hit, 100.0f, LayerMask::All()));

    // No step runs from here on: switching a collider off or on must show in rays and overlaps
    // straight away.
    collider.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast(forward, hit, 100.0f, LayerMask::All()));
    EXPECT_TRUE(physics.OverlapSphere({0.0f, 0.0f, 20.0f}, 1.0f).empty());
    collider.SetEnabled(true);
    EXPECT_EQ(physics.OverlapSphere({0.0f, 0.0f, 20.0f}, 1.0f), std::vector<Collider*>{&collider});
}

TEST_F(PhysicsComponents, ClosestPointFollowsTheTransformAtOnce) {
    GameObject& pillar = Create("Pillar", {5.0f, 0.0f, 0.0f});
    auto& capsule = pillar.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0.0f, 1.0f, 0.0f});
    pillar.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    // Height 6 about a centre 3 up: the top of the cap is at 6.
    EXPECT_EQ(capsule.ClosestPoint({5.0f, 20.0f, 0.0f}), Vector3(5.0f, 6.0f, 0.0f));
    // A point inside the capsule comes back unchanged; this one is 0.2 from the axis, within the
    // radius of 0.5.
    EXPECT_EQ(capsule.ClosestPoint({5.0f, 2.0f, 0.2f}), Vector3(5.0f, 2.0f, 0.2f));
    pillar.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    // Read without a step after the move. The axis is now at x = -5 and the radius 0.5, so the
    // side facing the point is at -4.5.
    EXPECT_EQ(capsule.ClosestPoint({0.0f, 3.0f, 0.0f}), Vector3(-4.5f, 3.0f, 0.0f));
    EXPECT_EQ(capsule.GetBounds().extents, Vector3(0.5f, 3.0f, 0.5f));
}

TEST_F(PhysicsComponents, CollidersNeedAPhysicsSystemInTheirWorld) {
    World bare;
    GameObject& object = bare.GetSceneManager().StartScene().CreateRoot("Lonely");
    // Has to exist before the component is added, because the failure is logged during that call.
    // It names the object and does not escape as an exception.
    const LogCapture log;
    object.AddComponent<BoxCollider>();
    EXPECT_TRUE(log.Contains("failed on 'Lonely': Services::Require: no engine::PhysicsSystem"));
}

}  // namespace
}  // namespace engine

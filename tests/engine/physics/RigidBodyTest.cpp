/*
 * Checks how bodies in a PhysicsWorld move and rest: gravity, forces, motion types, sleep, the
 * layer matrix and the errors for wrong calls. Tests create colliders from descriptions, step the
 * world by 0.02 s at a time and compare poses or velocities with values worked out by hand, so 50
 * steps are one second. Where a body lands on the ground, its top face at height 0 makes a unit
 * box rest with its centre at 0.5.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using physics_test::DynamicSphere;
using physics_test::StaticBox;
using physics_test::StepFor;

// A 20 x 20 m ground whose top face is at height 0.
ColliderId AddGround(PhysicsWorld& world, int layer = 0) {
    ColliderDesc ground = StaticBox({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    ground.layer = layer;
    return world.CreateCollider(ground);
}

// Starts from the static description and changes only motion and layer, so mass and gravity keep
// their defaults.
ColliderDesc DynamicBox(Vector3 position, int layer = 0) {
    ColliderDesc desc = StaticBox(position, Vector3::one);
    desc.motion = MotionType::Dynamic;
    desc.layer = layer;
    return desc;
}

TEST(RigidBody, DroppedBoxComesToRestOnTheGround) {
    PhysicsWorld world;
    AddGround(world);
    const ColliderId box = world.CreateCollider(DynamicBox({0.0f, 5.0f, 0.0f}));

    // Five seconds: the fall of 4.5 m takes about one, and the rest is for bouncing and settling.
    StepFor(world, 250);

    EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.02f);
    EXPECT_LT(world.Velocity(box).Magnitude(), 0.05f);
    // A box that had tipped onto another side would also rest at 0.5, so the height alone would
    // not show that it landed flat.
    EXPECT_LT(Quaternion::Angle(world.GetPose(box).rotation, Quaternion::identity), 1.0f);
}

TEST(RigidBody, KinematicBodyHoldsItsPlaceUntilItTurnsDynamic) {
    PhysicsWorld world;
    ColliderDesc desc = DynamicBox({0.0f, 5.0f, 0.0f});
    desc.motion = MotionType::Kinematic;
    const ColliderId body = world.CreateCollider(desc);
    StepFor(world, 50);
    EXPECT_EQ(world.GetPose(body).position, Vector3(0.0f, 5.0f, 0.0f));

    world.SetVelocity(body, Vector3::zero);
    // Velocity is cleared first so that the fall starts from rest, and the push comes after the
    // switch so that it acts on a body that is already dynamic.
    world.SetMotion(body, MotionType::Dynamic);
    world.AddForce(body, {3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    StepFor(world, 25);

    const Pose pose = world.GetPose(body);
    // Half a second of free fall from rest: 1.23 m down; 1.5 m sideways at 3 m/s.
    EXPECT_NEAR(pose.position.y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(pose.position.x, 1.5f, 0.05f);
}

TEST(RigidBody, ForceModesScaleWithMassOnlyWhereTheyShould) {
    // Speeds along z after the push, for the light and the heavy body.
    struct Case {
        std::string name;
        ForceMode mode;
        float lightSpeed;
        float heavySpeed;
    };
    // A push of 5 on bodies of 1 kg and 10 kg, read after one 0.02 s step.
    const Case cases[] = {
        {"force", ForceMode::Force, 0.1f, 0.01f},
        {"acceleration", ForceMode::Acceleration, 0.1f, 0.1f},
        {"impulse", ForceMode::Impulse, 5.0f, 0.5f},
        {"velocity change", ForceMode::VelocityChange, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the pushes do not add up.
        PhysicsWorld world;
        ColliderDesc desc = DynamicSphere(Vector3::zero, 0.5f);
        desc.useGravity = false;
        const ColliderId light = world.CreateCollider(desc);
        // The description is reused for the heavy body, which is put 10 m away so that the spheres
        // do not touch.
        desc.pose.position = {10.0f, 0.0f, 0.0f};
        desc.mass = 10.0f;
        const ColliderId heavy = world.CreateCollider(desc);
        world.AddForce(light, {0.0f, 0.0f, 5.0f}, c.mode);
        world.AddForce(heavy, {0.0f, 0.0f, 5.0f}, c.mode);
        world.Step(physics_test::kStep);
        EXPECT_NEAR(world.Velocity(light).z, c.lightSpeed, 1e-4f);
        EXPECT_NEAR(world.Velocity(heavy).z, c.heavySpeed, 1e-4f);
    }
}

TEST(RigidBody, AngularVelocityChangeIgnoresMass) {
    PhysicsWorld world;
    ColliderDesc desc = DynamicSphere(Vector3::zero, 0.5f);
    desc.useGravity = false;
    desc.mass = 50.0f;
    const ColliderId body = world.CreateCollider(desc);
    // Divided by the inertia of a 50 kg sphere the result would not be 2. It is read before any
    // step, so the change must apply at once.
    world.AddTorque(body, {0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_EQ(world.AngularVelocity(body), Vector3(0.0f, 2.0f, 0.0f));
    world.SetAngularVelocity(body, Vector3::zero);
    EXPECT_EQ(world.AngularVelocity(body), Vector3::zero);
}

TEST(RigidBody, GravityCanBeSwitchedOffPerBody) {
    PhysicsWorld world;
    ColliderDesc desc = DynamicSphere({0.0f, 5.0f, 0.0f}, 0.5f);
    desc.useGravity = false;
    const ColliderId floating = world.CreateCollider(desc);
    // The same description with gravity on, moved aside so that the falling sphere does not meet
    // the floating one.
    desc.pose.position.x = 5.0f;
    desc.useGravity = true;
    const ColliderId falling = world.CreateCollider(desc);
    // In half a second a body falls about 1.23 m, from 5 to roughly 3.8, which is below the limit
    // of 4. The floating one must not move at all.
    StepFor(world, 25);
    EXPECT_EQ(world.GetPose(floating).position, Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_LT(world.GetPose(falling).position.y, 4.0f);

    // Gravity turned on later has to act on a body that has been hanging still: the same half
    // second must take it below 4 too.
    world.SetUseGravity(floating, true);
    StepFor(world, 25);
    EXPECT_LT(world.GetPose(floating).position.y, 4.0f);
}

TEST(RigidBody, LayerMatrixDecidesWhetherABodyLandsOrFallsThrough) {
    for (const bool collide : {true, false}) {
        SCOPED_TRACE(collide ? "layers collide" : "layers ignore each other");
        PhysicsWorld world;
        world.SetLayersCollide(8, 9, collide);
        AddGround(world, 9);
        const ColliderId box = world.CreateCollider(DynamicBox({0.0f, 2.0f, 0.0f}, 8));
        // In two seconds free fall covers almost 20 m, so a box that passes through the ground is
        // far below -2, while one that lands has had time to come to rest.
        StepFor(world, 100);
        if (collide) {
            EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.02f);
        } else {
            EXPECT_LT(world.GetPose(box).position.y, -2.0f);
        }
    }
}

TEST(RigidBody, TurningLayersApartDropsABodyAlreadyResting) {
    PhysicsWorld world;
    AddGround(world, 9);
    // Starts 0.1 above its resting height, so it soon lies on the ground. The assert further down
    // makes sure that a contact exists before the layers are parted.
    const ColliderId box = world.CreateCollider(DynamicBox({0.0f, 0.6f, 0.0f}, 8));
    StepFor(world, 150);
    ASSERT_NEAR(world.GetPose(box).position.y, 0.5f, 0.02f);
    // The change must reach a pair already in contact, not only pairs that meet later. One second
    // of free fall is about 4.9 m, well past the limit.
    world.SetLayersCollide(8, 9, false);
    StepFor(world, 50);
    EXPECT_LT(world.GetPose(box).position.y, -1.0f);
}

TEST(RigidBody, LayerMatrixAlsoSilencesTriggers) {
    PhysicsWorld world;
    world.SetLayersCollide(3, 4, false);
    ColliderDesc zone = StaticBox(Vector3::zero, {2.0f, 2.0f, 2.0f});
    zone.isTrigger = true;
    zone.layer = 3;
    world.CreateCollider(zone);
    // Sphere and zone share a centre, so they overlap from the start; with the layers parted not
    // even an Enter may be reported.
    ColliderDesc body = DynamicSphere(Vector3::zero, 0.5f);
    body.layer = 4;
    body.useGravity = false;
    world.CreateCollider(body);
    StepFor(world, 3);
    EXPECT_TRUE(world.TakeTriggerEvents().empty());
}

TEST(RigidBody, RemovingTheGroundWakesTheBodySleepingOnIt) {
    PhysicsWorld world;
    const ColliderId ground = AddGround(world);
    // Placed exactly at its resting height, so it has nothing to fall and can go to sleep within
    // the four seconds.
    const ColliderId box = world.CreateCollider(DynamicBox({0.0f, 0.5f, 0.0f}));
    StepFor(world, 200);
    // Without this the test could pass with a box that was still awake and would have fallen
    // anyway.
    ASSERT_TRUE(world.IsSleeping(box));
    world.DestroyCollider(ground);
    StepFor(world, 25);
    EXPECT_LT(world.GetPose(box).position.y, 0.0f);
}

TEST(RigidBody, MisuseIsReportedWithWhatAndWhere) {
    PhysicsWorld world;
    const ColliderId ground = AddGround(world);
    // Gives the error's text, or a fixed string when nothing is thrown, so a call that wrongly
    // succeeds fails the comparison too.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The ground is the first collider of this world, hence id 1 in the text.
    EXPECT_EQ(message([&] { world.SetVelocity(ground, Vector3::one); }),
              "PhysicsWorld::SetVelocity: collider 1 is static and has no body; make it kinematic or dynamic "
              "first");
    EXPECT_EQ(message([&] { world.GetPose(ColliderId{99}); }),
              "PhysicsWorld::GetPose: unknown collider id 99");
    // 32 is the first layer past the end of the range.
    EXPECT_EQ(message([&] { world.SetLayer(ground, 32); }),
              "PhysicsWorld::SetLayer: layer 32 is outside 0..31");
    // The mass is refused as such even though the collider is static, so the message is about the
    // value.
    EXPECT_EQ(message([&] { world.SetMass(ground, 0.0f); }),
              "PhysicsWorld::SetMass: mass must be positive and finite, got 0.000000");
    EXPECT_EQ(message([&] { world.Step(0.0f); }),
              "PhysicsWorld::Step: fixedDelta must be a positive number of seconds, got 0.000000");
    EXPECT_THROW(world.CreateCollider(StaticBox(Vector3::zero, {-1.0f, 1.0f, 1.0f})), std::invalid_argument);
}

}  // namespace
}  // namespace engine

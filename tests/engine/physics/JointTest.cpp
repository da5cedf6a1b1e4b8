/*
 * Checks joints by building small jointed assemblies in a PhysicsWorld, stepping it and measuring
 * how far the joints give. Helpers build a pendulum, a three-link chain or a hanging rod, creating
 * colliders first because a joint refers to them by id. They hand back ids and joint descriptions,
 * from which the measuring functions work out rope length, anchor gap, swing or twist. Tests that
 * care about the worst moment measure after every step, since a joint can stretch briefly and
 * recover before the end. Ids belong to the world that issued them, so a fresh world needs a
 * freshly built assembly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using physics_test::DynamicSphere;
using physics_test::StaticBox;
using physics_test::StepFor;

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;

// The box is 1 m thick and centred at -0.5, so its top face lies at y = 0 and resting heights can
// be read directly as distances above the ground.
ColliderId AddGround(PhysicsWorld& world) {
    return world.CreateCollider(StaticBox({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}));
}

// Where the joint's two anchors are in world space; they coincide while the joint holds.
float AnchorGap(const PhysicsWorld& world, const JointDesc& joint) {
    // The body's anchor is in its own local space. The connected anchor is local to the connected
    // body if there is one, and otherwise already in world space, so it must not be transformed.
    const Vector3 own = world.GetPose(joint.body).TransformPoint(joint.anchor);
    const Vector3 other = joint.connectedBody
                              ? world.GetPose(*joint.connectedBody).TransformPoint(joint.connectedAnchor)
                              : joint.connectedAnchor;
    return (own - other).Magnitude();
}

float AngleBetween(Vector3 a, Vector3 b) {
    // Rounding can put the dot product of two unit vectors slightly above 1, where acos returns
    // NaN. The clamp keeps parallel vectors at 0 degrees and opposite ones at 180.
    const float cosine = Vector3::Dot(a.Normalized(), b.Normalized());
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadiansToDegrees;
}

// The turn of a rotation about an axis, in degrees, -180..180 (its twist in a swing-twist split).
float TwistAbout(Quaternion rotation, Vector3 axis) {
    // The axis must have unit length, because the projection of the vector part is compared with w
    // as the sine and cosine of half the angle.
    const float along = rotation.x * axis.x + rotation.y * axis.y + rotation.z * axis.z;
    float degrees = 2.0f * std::atan2(along, rotation.w) * kRadiansToDegrees;
    // Doubling atan2 gives up to 360 degrees either way, because a quaternion and its negation are
    // the same rotation. A 20 degree turn stored negated comes out as 2 * -170 = -340, and adding
    // 360 brings it back to 20.
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// A sphere of radius 0.3 hanging 2 m below a pivot at (0, 5, 0), pulled out sideways when asked.
struct Pendulum {
    static constexpr float kRope = 2.0f;
    // Empty when the joint is fixed to the world, so check it before dereferencing. The tests that
    // use *p.holder build their pendulum with a static or kinematic holder.
    std::optional<ColliderId> holder;
    ColliderId bob;
    // The description passed to CreateJoint, kept so that a test can derive another joint from it.
    JointDesc joint;
    JointId id;
};

// World means there is no holder collider at all, and the pivot is a fixed point in world space.
enum class Holder { Static, Kinematic, World };

Pendulum MakePendulum(PhysicsWorld& world, Holder holder,
                      Vector3 bobOffset = {0.0f, -Pendulum::kRope, 0.0f}) {
    const Vector3 pivot{0.0f, 5.0f, 0.0f};
    Pendulum pendulum;
    if (holder != Holder::World) {
        ColliderDesc box = StaticBox(pivot, {0.2f, 0.2f, 0.2f});
        box.motion = holder == Holder::Kinematic ? MotionType::Kinematic : MotionType::Static;
        pendulum.holder = world.CreateCollider(box);
    }
    pendulum.bob = world.CreateCollider(DynamicSphere(pivot + bobOffset, 0.3f));
    pendulum.joint.body = pendulum.bob;
    pendulum.joint.connectedBody = pendulum.holder;
    // The bob starts unrotated, so the negated offset is the pivot seen from its centre. With an
    // offset of (2, 0, 0) the bob sits at (2, 5, 0), and its anchor (-2, 0, 0) lands on (0, 5, 0).
    pendulum.joint.anchor = -bobOffset;
    // A holder box is centred on the pivot, so its local anchor is zero. Without a holder the same
    // point has to be given in world coordinates.
    pendulum.joint.connectedAnchor = holder == Holder::World ? pivot : Vector3::zero;
    pendulum.id = world.CreateJoint(pendulum.joint);
    return pendulum;
}

// Measures from the fixed pivot (0, 5, 0) rather than from the holder's pose, so it is valid only
// while the holder stays where MakePendulum put it.
float RopeLength(const PhysicsWorld& world, const Pendulum& pendulum) {
    return (world.GetPose(pendulum.bob).position - Vector3(0.0f, 5.0f, 0.0f)).Magnitude();
}

TEST(Joint, BallJointKeepsASwingingSphereAtItsRopeLength) {
    struct Case {
        std::string name;
        Holder holder;
    };
    const Case cases[] = {{"static holder", Holder::Static},
                          {"kinematic holder", Holder::Kinematic},
                          {"fixed to the world", Holder::World}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // Released level with the pivot, so it swings through the bottom to the other side.
        const Pendulum pendulum = MakePendulum(world, c.holder, {Pendulum::kRope, 0.0f, 0.0f});
        float worstStretch = 0.0f;
        float lowest = std::numeric_limits<float>::infinity();
        float leftmost = std::numeric_limits<float>::infinity();
        // 100 steps of 0.02 s are 2 s, enough for a 2 m pendulum released level to pass the bottom
        // and reach the far side.
        for (int step = 0; step < 100; ++step) {
            world.Step(physics_test::kStep);
            worstStretch = std::max(worstStretch, std::fabs(RopeLength(world, pendulum) - Pendulum::kRope));
            lowest = std::min(lowest, world.GetPose(pendulum.bob).position.y);
            leftmost = std::min(leftmost, world.GetPose(pendulum.bob).position.x);
        }
        EXPECT_LT(worstStretch, 0.03f);
        // The lowest point must be a rope length below the pivot, y = 3. Reaching x below -1.8 on
        // the far side shows that the swing kept most of its energy and the joint did not damp it
        // away.
        EXPECT_NEAR(lowest, 5.0f - Pendulum::kRope, 0.02f);
        EXPECT_LT(leftmost, -1.8f);
    }
}

TEST(Joint, SurvivesEveryChangeTheWorldAllowsToItsBodies) {
    struct Case {
        std::string name;
        std::function<void(PhysicsWorld&, const Pendulum&)> change;
    };
    const Case cases[] = {
        {"holder turns kinematic",
         [](PhysicsWorld& w, const Pendulum& p) { w.SetMotion(*p.holder, MotionType::Kinematic); }},
        {"bob turns kinematic and back",
         [](PhysicsWorld& w, const Pendulum& p) {
             // No step runs between the two calls, so the joint has to survive both switches back
             // to back and still hold a dynamic bob afterwards.
             w.SetMotion(p.bob, MotionType::Kinematic);
             w.SetMotion(p.bob, MotionType::Dynamic);
         }},
        // The shape's centre moves off the owner, so the constraint's pivot must move with it.
        {"bob's shape moves off centre",
         [](PhysicsWorld& w, const Pendulum& p) {
             // RopeLength reads the owner's position, not the shape's centre, so the expected
             // length stays 2 m even though the shape is now 0.3 m to the side.
             w.SetShape(p.bob, SphereShape{0.5f}, {0.3f, 0.0f, 0.0f});
         }},
        {"bob gets heavier", [](PhysicsWorld& w, const Pendulum& p) { w.SetMass(p.bob, 20.0f); }},
        {"bob changes layer", [](PhysicsWorld& w, const Pendulum& p) { w.SetLayer(p.bob, 5); }},
        {"bob turns trigger", [](PhysicsWorld& w, const Pendulum& p) { w.SetTrigger(p.bob, true); }},
        {"layer matrix changes", [](PhysicsWorld& w, const Pendulum&) { w.SetLayersCollide(0, 3, false); }},
        {"holder disabled and enabled",
         [](PhysicsWorld& w, const Pendulum& p) {
             // Both calls fall between two steps, so the bob never gets a step without its joint
             // and no stretch is allowed. A longer gap is tested separately below.
             w.SetEnabled(*p.holder, false);
             w.SetEnabled(*p.holder, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const Pendulum pendulum = MakePendulum(world, Holder::Static, {Pendulum::kRope, 0.0f, 0.0f});
        // 0.2 s of swinging first, so that the change hits a joint under load with a moving bob
        // rather than one that has not been stepped yet.
        StepFor(world, 10);
        c.change(world, pendulum);
        float worstStretch = 0.0f;
        for (int step = 0; step < 60; ++step) {
            world.Step(physics_test::kStep);
            worstStretch = std::max(worstStretch, std::fabs(RopeLength(world, pendulum) - Pendulum::kRope));
        }
        // The id must stay valid as well: keeping the rope length is not enough if the change
        // replaced the joint with a new one.
        EXPECT_TRUE(world.Contains(pendulum.id));
        EXPECT_LT(worstStretch, 0.03f);
    }
}

TEST(Joint, LosingOneBodyLetsItsSleepingPartnerFallFreely) {
    struct Case {
        std::string name;
        std::function<void(PhysicsWorld&, const Pendulum&)> cut;
        // Disabling a collider only suspends its joint and the id stays known, while destroying
        // the collider or the joint removes it.
        bool jointRemains;
    };
    const Case cases[] = {
        {"holder destroyed", [](PhysicsWorld& w, const Pendulum& p) { w.DestroyCollider(*p.holder); }, false},
        {"holder disabled", [](PhysicsWorld& w, const Pendulum& p) { w.SetEnabled(*p.holder, false); }, true},
        {"joint destroyed", [](PhysicsWorld& w, const Pendulum& p) { w.DestroyJoint(p.id); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // The bob hangs straight down from the start, so it has no swing to lose and can fall
        // asleep within the 3 s that follow.
        const Pendulum pendulum = MakePendulum(world, Holder::Kinematic);
        StepFor(world, 150);
        // Fatal on purpose: if the bob were still awake, it would fall after the cut anyway, and
        // the test would no longer show that losing the joint wakes it.
        ASSERT_TRUE(world.IsSleeping(pendulum.bob));
        const float hangingAt = world.GetPose(pendulum.bob).position.y;
        c.cut(world, pendulum);
        EXPECT_EQ(world.Contains(pendulum.id), c.jointRemains);
        StepFor(world, 25);
        // Half a second of free fall from rest.
        EXPECT_NEAR(world.GetPose(pendulum.bob).position.y, hangingAt - 0.5f * 9.81f * 0.25f, 0.05f);
    }
}

TEST(Joint, JointLeftOutByADisabledColliderHoldsAgainOnceItIsEnabled) {
    PhysicsWorld world;
    const Pendulum pendulum = MakePendulum(world, Holder::Static);
    world.SetEnabled(*pendulum.holder, false);
    StepFor(world, 10);
    // With its holder disabled the bob falls for 0.2 s, about 0.2 m, so being more than 0.1 m
    // below its hanging height shows that the joint really let go.
    EXPECT_LT(world.GetPose(pendulum.bob).position.y, 5.0f - Pendulum::kRope - 0.1f);

    world.SetEnabled(*pendulum.holder, true);
    // Removes the speed gained in the fall, so what remains is the gap between the anchors, which
    // the joint has to close within 3 s.
    world.SetVelocity(pendulum.bob, Vector3::zero);
    StepFor(world, 150);
    EXPECT_NEAR(RopeLength(world, pendulum), Pendulum::kRope, 0.02f);
}

TEST(Joint, DestroyingAColliderTakesItsJointsSoTheWorldOutlivesThemSafely) {
    PhysicsWorld world;
    const Pendulum first = MakePendulum(world, Holder::Static);
    JointDesc second = first.joint;
    // Without a connected body the connected anchor is read in world space, so it must be replaced
    // too. The bob now has two joints to the same point, one through the holder and one to the
    // world.
    second.connectedBody.reset();
    second.connectedAnchor = {0.0f, 5.0f, 0.0f};
    const JointId toWorld = world.CreateJoint(second);
    world.DestroyCollider(first.bob);
    EXPECT_FALSE(world.Contains(first.id));
    EXPECT_FALSE(world.Contains(toWorld));
    // Destroying the bob has already removed this joint, so destroying it again must be reported
    // as an unknown id.
    EXPECT_THROW(world.DestroyJoint(toWorld), std::invalid_argument);
    // Stepping afterwards exercises the solver with both joints gone, which would expose one still
    // referring to the destroyed bob.
    StepFor(world, 5);
    // A joint left standing when the world goes is torn down with it.
    MakePendulum(world, Holder::Kinematic);
}

TEST(Joint, LinkedBodiesDoNotCollideButPartedOnesDo) {
    // The second pass makes the joint after contacts already exist, so creating it must also stop
    // those contacts from acting, not just prevent new ones.
    for (const bool touchedFirst : {false, true}) {
        SCOPED_TRACE(touchedFirst ? "jointed after they touched" : "jointed before they met");
        PhysicsWorld world;
        // Without gravity, and with the boxes at rest, only contact between them could set them
        // moving.
        world.SetGravity(Vector3::zero);
        // Two boxes overlapping by 0.4 m, held at the middle of the overlap.
        ColliderDesc desc = StaticBox(Vector3::zero, Vector3::one);
        desc.motion = MotionType::Dynamic;
        const ColliderId left = world.CreateCollider(desc);
        desc.pose.position.x = 0.6f;
        const ColliderId right = world.CreateCollider(desc);
        if (touchedFirst) {
            // A step gathers their contacts; then they are put back at rest.
            world.Step(physics_test::kStep);
            world.SetPose(left, {Vector3::zero, Quaternion::identity});
            world.SetPose(right, {{0.6f, 0.0f, 0.0f}, Quaternion::identity});
            // The step may have started pushing the overlapping boxes apart. Restoring the poses
            // alone would leave that speed in place and spoil the check that they stay still.
            for (const ColliderId body : {left, right}) {
                world.SetVelocity(body, Vector3::zero);
                world.SetAngularVelocity(body, Vector3::zero);
            }
        }
        JointDesc joint;
        joint.body = left;
        joint.connectedBody = right;
        // Both anchors meet at x = 0.3: 0 + 0.3 from the left box and 0.6 - 0.3 from the right.
        // The joint starts satisfied and has no reason to move either box.
        joint.anchor = {0.3f, 0.0f, 0.0f};
        joint.connectedAnchor = {-0.3f, 0.0f, 0.0f};
        const JointId id = world.CreateJoint(joint);
        StepFor(world, 50);
        EXPECT_LT((world.GetPose(left).position - Vector3::zero).Magnitude(), 1e-3f);
        EXPECT_LT((world.GetPose(right).position - Vector3(0.6f, 0.0f, 0.0f)).Magnitude(), 1e-3f);

        world.DestroyJoint(id);
        StepFor(world, 50);
        // Once the joint is gone the boxes collide again and push each other out of the overlap.
        // Just touching would put their centres 1 m apart, and 0.9 leaves room for slow or
        // incomplete separation.
        EXPECT_GT(world.GetPose(right).position.x - world.GetPose(left).position.x, 0.9f);
    }
}

// Three capsules end to end along a line, each 1 m long, their caps overlapping at the joints.
struct Chain {
    std::vector<ColliderId> links;
    std::vector<JointDesc> joints;
    std::vector<JointId> ids;
};

// Distance between neighbouring centres. It is 0.1 m less than a link's length, which gives the
// overlap at each joint.
constexpr float kLinkSpacing = 0.9f;

// The direction must have unit length, since it is multiplied by the spacing. Joints are created
// even when the colliders start disabled, and then have to take hold once these are enabled.
Chain MakeChain(PhysicsWorld& world, Vector3 start, Vector3 direction, MotionType motion,
                bool enabled = true) {
    Chain chain;
    // Turns the local X axis, along which the capsules lie, onto the chain's direction. The
    // anchors can then be given along X whatever way the chain points.
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::right, direction);
    for (int i = 0; i < 3; ++i) {
        ColliderDesc desc;
        desc.shape = CapsuleShape{0.15f, 1.0f, ShapeAxis::X};
        desc.motion = motion;
        desc.enabled = enabled;
        desc.pose = {start + direction * (kLinkSpacing * static_cast<float>(i)), rotation};
        chain.links.push_back(world.CreateCollider(desc));
    }
    for (int i = 0; i + 1 < 3; ++i) {
        JointDesc joint;
        joint.kind = JointKind::Character;
        // The later link is the jointed body and the earlier one is what it connects to. For the
        // first joint the anchors meet 0.45 m along the chain: 0.9 - 0.45 from link 1 and 0 + 0.45
        // from link 0.
        joint.body = chain.links[i + 1];
        joint.connectedBody = chain.links[i];
        joint.anchor = {-0.5f * kLinkSpacing, 0.0f, 0.0f};
        joint.connectedAnchor = {0.5f * kLinkSpacing, 0.0f, 0.0f};
        joint.axis = Vector3::right;
        joint.swingLimit = 40.0f;
        joint.twistLimit = 15.0f;
        chain.joints.push_back(joint);
        chain.ids.push_back(world.CreateJoint(joint));
    }
    return chain;
}

float WorstGap(const PhysicsWorld& world, const Chain& chain) {
    float worst = 0.0f;
    for (const JointDesc& joint : chain.joints) {
        worst = std::max(worst, AnchorGap(world, joint));
    }
    return worst;
}

// Looks at linear speed only; a link spinning in place would count as still.
float FastestLink(const PhysicsWorld& world, const Chain& chain) {
    float fastest = 0.0f;
    for (const ColliderId link : chain.links) {
        fastest = std::max(fastest, world.Velocity(link).Magnitude());
    }
    return fastest;
}

// Steps the world and returns the widest gap seen at any joint meanwhile.
float StepWatchingGaps(PhysicsWorld& world, const Chain& chain, int steps) {
    float worstGap = 0.0f;
    for (int step = 0; step < steps; ++step) {
        world.Step(physics_test::kStep);
        worstGap = std::max(worstGap, WorstGap(world, chain));
    }
    return worstGap;
}

// Falling tilted, the chain lands on one end and folds at its joints.
const Vector3 kTilted = Vector3(1.0f, -0.6f, 0.3f).Normalized();

TEST(Joint, CharacterChainDroppedOnTheGroundHoldsTogetherAndComesToRest) {
    PhysicsWorld world;
    AddGround(world);
    const Chain chain = MakeChain(world, {-1.0f, 3.0f, 0.0f}, kTilted, MotionType::Dynamic);
    // The landing may open a joint by up to 5 cm for a moment, but after 8 s the gap must be back
    // under 1 cm.
    EXPECT_LT(StepWatchingGaps(world, chain, 400), 0.05f);
    EXPECT_LT(WorstGap(world, chain), 0.01f);
    EXPECT_LT(FastestLink(world, chain), 0.05f);
    for (const ColliderId link : chain.links) {
        // A link lying flat on the ground has its centre one capsule radius, 0.15 m, above y = 0.
        // A link propped up or sunk into the ground falls outside the tolerance.
        EXPECT_NEAR(world.GetPose(link).position.y, 0.15f, 0.03f);
    }
}

TEST(Joint, SameInputsGiveTheSameChainRunToRun) {
    const auto simulate = [] {
        PhysicsWorld world;
        AddGround(world);
        const Chain chain = MakeChain(world, {-1.0f, 3.0f, 0.0f}, kTilted, MotionType::Dynamic);
        // 3 s covers the fall from about 3 m and the landing, so contacts and joint limits take
        // part in the comparison and not just free fall.
        StepFor(world, 150);
        std::vector<float> values;
        for (const ColliderId link : chain.links) {
            const Pose pose = world.GetPose(link);
            values.insert(values.end(), {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x,
                                         pose.rotation.y, pose.rotation.z, pose.rotation.w});
        }
        return values;
    };
    // Compares 21 floats exactly, seven for each of the three links. The world is local to the
    // lambda, so nothing carries over from the first run to the second.
    EXPECT_EQ(simulate(), simulate());
}

TEST(Joint, RagdollSwitchFromAnimatedToDynamicKeepsTheChainTogether) {
    struct Case {
        std::string name;
        bool collidersOnWhileAnimated;
    };
    const Case cases[] = {{"colliders on throughout", true}, {"colliders switched on at death", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        AddGround(world);
        const Chain chain = MakeChain(world, {-1.0f, 2.0f, 0.0f}, Vector3::right, MotionType::Kinematic,
                                      c.collidersOnWhileAnimated);
        // Animation carries the whole chain sideways at 2 m/s.
        for (int step = 1; step <= 25; ++step) {
            for (const ColliderId link : chain.links) {
                Pose pose = world.GetPose(link);
                // Each step moves every link by 2 * 0.02 = 0.04 m, 1 m over the 25 steps. All
                // links move equally, so the anchors stay together while the chain is driven by
                // poses alone.
                pose.position.z += 2.0f * physics_test::kStep;
                world.SetPose(link, pose);
            }
            world.Step(physics_test::kStep);
        }
        for (std::size_t i = 0; i < chain.links.size(); ++i) {
            const ColliderId link = chain.links[i];
            // Order matters here: the velocity is cleared first so that the carried motion does
            // not add to the throw, and the link is enabled and made dynamic before it is pushed.
            // Links switch one by one, so for a moment a dynamic link is jointed to a kinematic
            // one.
            world.SetVelocity(link, Vector3::zero);
            world.SetEnabled(link, true);
            world.SetMotion(link, MotionType::Dynamic);
            // Thrown apart: the joints must hold them.
            world.AddForce(link, {0.0f, 3.0f, 3.0f * static_cast<float>(i) - 3.0f},
                           ForceMode::VelocityChange);
        }
        EXPECT_LT(StepWatchingGaps(world, chain, 300), 0.08f);
        EXPECT_LT(WorstGap(world, chain), 0.01f);
        EXPECT_LT(FastestLink(world, chain), 0.05f);
    }
}

// A 1 m dynamic rod standing on end with its top at 5 m.
ColliderDesc HangingRod() {
    ColliderDesc rod;
    rod.shape = CapsuleShape{0.1f, 1.0f, ShapeAxis::Y};
    rod.motion = MotionType::Dynamic;
    rod.pose.position = {0.0f, 4.5f, 0.0f};
    return rod;
}

// Holds the rod's top end to the world where it is, its axis along the rod.
JointDesc RodTopJoint(ColliderId rod, float swingLimit, float twistLimit) {
    JointDesc joint;
    joint.kind = JointKind::Character;
    joint.body = rod;
    // The rod's centre is at 4.5 m, so this local anchor lands on y = 5, the same point as the
    // world anchor below. No connected body is set, which is why that one is in world space.
    joint.anchor = {0.0f, 0.5f, 0.0f};
    joint.connectedAnchor = {0.0f, 5.0f, 0.0f};
    joint.swingLimit = swingLimit;
    joint.twistLimit = twistLimit;
    return joint;
}

TEST(Joint, CharacterLimitsHoldAgainstAHardPush) {
    struct Case {
        std::string name;
        float swingLimit;
        float twistLimit;
        Vector3 linearPush;
        Vector3 angularPush;
        bool measuresSwing;
    };
    // A 1 m rod hanging from the world at its top end; the joint axis runs along it.
    const Case cases[] = {
        {"narrow swing", 20.0f, 10.0f, {4.0f, 0.0f, 0.0f}, Vector3::zero, true},
        {"wide swing", 60.0f, 10.0f, {0.0f, 0.0f, 4.0f}, Vector3::zero, true},
        {"twist", 90.0f, 25.0f, Vector3::zero, {0.0f, 8.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const ColliderId body = world.CreateCollider(HangingRod());
        JointDesc joint = RodTopJoint(body, c.swingLimit, c.twistLimit);
        world.CreateJoint(joint);
        world.AddForce(body, c.linearPush, ForceMode::VelocityChange);
        world.AddTorque(body, c.angularPush, ForceMode::VelocityChange);
        float widest = 0.0f;
        for (int step = 0; step < 150; ++step) {
            world.Step(physics_test::kStep);
            const Quaternion rotation = world.GetPose(body).rotation;
            // The rod starts unrotated, so world up serves as the reference for both swing and
            // twist.
            const float angle = c.measuresSwing ? AngleBetween(rotation * Vector3::up, Vector3::up)
                                                : std::fabs(TwistAbout(rotation, Vector3::up));
            widest = std::max(widest, angle);
        }
        const float limit = c.measuresSwing ? c.swingLimit : c.twistLimit;
        // With the check below, the widest angle must lie within 3 degrees of the limit on either
        // side, for example 17 to 23 for a limit of 20.
        EXPECT_LT(widest, limit + 3.0f);
        // The push was hard enough to reach the limit.
        EXPECT_GT(widest, limit - 3.0f);
        EXPECT_LT(AnchorGap(world, joint), 0.02f);
    }
}

TEST(Joint, RestRotationIsWhereTheLimitsAreMeasuredFrom) {
    PhysicsWorld world;
    ColliderDesc rod = HangingRod();
    // Gravity would pull the rod back towards hanging straight, so it is switched off and the
    // limits alone turn the rod.
    rod.useGravity = false;
    const ColliderId body = world.CreateCollider(rod);
    JointDesc joint = RodTopJoint(body, 5.0f, 5.0f);
    // Resting tilted 50 degrees about forward, the rod is swung back there from hanging straight.
    joint.restRotation = Quaternion::AngleAxis(50.0f, Vector3::forward);
    world.CreateJoint(joint);
    StepFor(world, 100);
    // The rod starts 50 degrees away from its rest rotation, far outside the 5 degree limits, and
    // has 2 s to be brought back. It may stop anywhere inside them, 45 to 55 degrees from up, and
    // the tolerance of 6 adds one degree of slack.
    EXPECT_NEAR(AngleBetween(world.GetPose(body).rotation * Vector3::up, Vector3::up), 50.0f, 6.0f);
    EXPECT_LT(AnchorGap(world, joint), 0.02f);
}

TEST(Joint, MisuseIsReportedWithTheMethodAndTheId) {
    PhysicsWorld world;
    const ColliderId a = world.CreateCollider(DynamicSphere(Vector3::zero, 0.5f));
    const ColliderId b = world.CreateCollider(DynamicSphere(Vector3::one, 0.5f));
    // NaN makes every ordered comparison false, so a range check written as "below 0 or above 180"
    // would let it through. The NaN cases pin down that it is rejected.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string name;
        std::function<void(JointDesc&)> spoil;
        std::string message;
    };
    // The first collider created in this world gets id 1, so the prefix depends on a being created
    // before b.
    const std::string prefix = "PhysicsWorld::CreateJoint: joint of collider 1: ";
    const Case cases[] = {
        {"unknown body", [](JointDesc& d) { d.body = ColliderId{42}; },
         "PhysicsWorld::CreateJoint: unknown collider id 42"},
        {"unknown connected body", [](JointDesc& d) { d.connectedBody = ColliderId{43}; },
         "PhysicsWorld::CreateJoint: unknown collider id 43"},
        {"itself", [&](JointDesc& d) { d.connectedBody = a; },
         prefix + "a collider cannot be jointed to itself"},
        {"anchor not a number", [&](JointDesc& d) { d.anchor.y = nan; }, prefix + "anchor must be finite"},
        {"connected anchor infinite", [&](JointDesc& d) { d.connectedAnchor.x = inf; },
         prefix + "connectedAnchor must be finite"},
        {"zero axis", [](JointDesc& d) { d.axis = Vector3::zero; }, prefix + "axis must not be zero"},
        {"negative swing", [](JointDesc& d) { d.swingLimit = -1.0f; },
         prefix + "swingLimit must be 0..180 degrees, got -1.000000"},
        {"negative twist", [](JointDesc& d) { d.twistLimit = -0.5f; },
         prefix + "twistLimit must be 0..180 degrees, got -0.500000"},
        {"swing beyond a half turn", [](JointDesc& d) { d.swingLimit = 181.0f; },
         prefix + "swingLimit must be 0..180 degrees, got 181.000000"},
        {"twist not a number", [&](JointDesc& d) { d.twistLimit = nan; },
         prefix + "twistLimit must be 0..180 degrees, got nan"},
        {"zero rest rotation", [](JointDesc& d) { d.restRotation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f); },
         prefix + "restRotation must be a finite, non-zero quaternion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JointDesc desc;
        desc.kind = JointKind::Character;
        desc.body = a;
        desc.connectedBody = b;
        // Starts from a valid description and breaks one thing, so the message can only come from
        // that fault. All cases share one world, as a rejected joint is not expected to leave
        // anything behind.
        c.spoil(desc);
        try {
            world.CreateJoint(desc);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            // The whole text is compared, so rewording an error in PhysicsWorld means updating
            // this table too.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    try {
        world.DestroyJoint(JointId{7});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "PhysicsWorld::DestroyJoint: unknown joint id 7");
    }
    // Asking about an unknown id is not misuse: Contains answers false where DestroyJoint throws.
    EXPECT_FALSE(world.Contains(JointId{7}));
}

}  // namespace
}  // namespace engine

/*
 * Exercises character joints between bodies: a ragdoll that goes from animated to simulated, a
 * ball hung from a kinematic holder, and rejected settings. A joint component can exist while its
 * simulated joint does not, and the tests tell the two apart by whether the component's id is
 * valid. That id is expected to come and go with the colliders and bodies on both sides. Tests
 * that run a table of cases over simulated objects build a separate world for each case, so
 * nothing left over from one can touch the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CharacterJointComponent : public ::testing::Test {
protected:
    GameObject& Create(const std::string& name, Vector3 position) {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        // The position is set before any component is added, so colliders, bodies and joints first
        // see the object where the test wants it.
        object.GetTransform().SetPosition(position);
        return object;
    }

    World world;
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
};

// A limb: a 0.6 m capsule along Y centred on its object, with a body.
Rigidbody& AddLimb(GameObject& object, bool kinematic) {
    object.AddComponent<CapsuleCollider>().SetHeight(0.6f);
    // With a height of 0.6 the capsule reaches 0.3 above and below its centre, so limbs placed 0.5
    // apart overlap by about 0.1.
    object.GetComponent<CapsuleCollider>()->SetRadius(0.1f);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetIsKinematic(kinematic);
    return body;
}

// Where a joint's anchor is now, and where the connected limb's matching point is.
struct Seam {
    // The pointers are borrowed from the scene. The last field is in the connected limb's local
    // space, so it moves and turns along with that limb.
    const CharacterJoint* joint;
    const Transform* connected;
    Vector3 pointOnConnected;

    float Gap() const {
        // Both points are taken from their own limb's space into world space and then compared. A
        // joint that holds perfectly gives 0.
        const Vector3 own = joint->GetTransform().TransformPoint(joint->Anchor());
        return (own - connected->TransformPoint(pointOnConnected)).Magnitude();
    }
};

TEST_F(CharacterJointComponent, RagdollLimbsHangTogetherThroughTheDeathSwitch) {
    struct Case {
        std::string name;
        bool collidersOnWhileAlive;
    };
    const Case cases[] = {{"colliders on while alive", true}, {"colliders switched on at death", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Used in place of the fixture's world, so each case starts with nothing but its own
        // objects.
        World caseWorld;
        caseWorld.AddSystem<PhysicsSystem>(caseWorld.GetServices());
        GameObject& ground = caseWorld.GetSceneManager().StartScene().CreateRoot("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<BoxCollider>().SetSize({30.0f, 1.0f, 30.0f});
        GameObject& unit = caseWorld.GetSceneManager().StartScene().CreateRoot("Unit");
        unit.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        // Three limbs stacked along Y, 0.5 m apart, their caps overlapping at the seams.
        std::vector<Rigidbody*> bodies;
        std::vector<Seam> seams;
        // The limbs start at world heights 3, 2.5 and 2, tilted by 0, 10 and 20 degrees.
        // Neighbours are therefore already 10 degrees apart when they are joined, within the swing
        // limit of 30.
        for (int i = 0; i < 3; ++i) {
            GameObject& limb = unit.CreateChild("Limb" + std::to_string(i));
            limb.GetTransform().SetLocalPosition({0.0f, -0.5f * static_cast<float>(i), 0.0f});
            limb.GetTransform().SetLocalRotation(
                Quaternion::AngleAxis(10.0f * static_cast<float>(i), Vector3::forward));
            bodies.push_back(&AddLimb(limb, true));
            // Set before the joint is added, so in the second case the joint starts out with
            // disabled colliders on both sides.
            limb.GetComponent<CapsuleCollider>()->SetEnabled(c.collidersOnWhileAlive);
            if (i > 0) {
                auto& joint = limb.AddComponent<CharacterJoint>();
                // A quarter metre above the limb's centre is half the spacing, which puts the
                // anchor about midway to the limb above.
                joint.SetAnchor({0.0f, 0.25f, 0.0f});
                joint.SetSwingLimit(30.0f);
                joint.SetTwistLimit(10.0f);
                joint.SetConnectedBody(bodies[i - 1]);
                const Transform& connected = bodies[i - 1]->GetTransform();
                // Takes the anchor to world space and from there into the upper limb's space in
                // the starting pose. The gap is therefore 0 at first, and any later gap is drift.
                seams.push_back(
                    {&joint, &connected,
                     connected.InverseTransformPoint(limb.GetTransform().TransformPoint(joint.Anchor()))});
            }
        }
        // Alive: the animation carries the unit about.
        for (int frame = 0; frame < 20; ++frame) {
            // Moves the parent by 0.05 per step, 1 m in all, and the kinematic limbs are carried
            // along as its children.
            unit.GetTransform().SetPosition(unit.GetTransform().Position() + Vector3(0.05f, 0.0f, 0.0f));
            caseWorld.Step();
        }
        // With colliders off the joint has to wait, so its id is valid only in the first case.
        EXPECT_EQ(seams[0].joint->Id().IsValid(), c.collidersOnWhileAlive);

        for (std::size_t i = 0; i < bodies.size(); ++i) {
            Rigidbody& body = *bodies[i];
            // The order matters. The speed left from being carried is cleared first, the collider
            // is switched on so that the joint can form, and the body is released before the push,
            // because a kinematic body does not react to forces.
            body.SetVelocity(Vector3::zero);
            body.GetGameObject().GetComponent<CapsuleCollider>()->SetEnabled(true);
            body.SetIsKinematic(false);
            // The sideways part is -2, 0 and 2 for the three limbs, which pulls the chain apart
            // and strains the joints. A velocity change acts the same whatever the mass.
            body.AddForce({2.0f * static_cast<float>(i) - 2.0f, 2.0f, 1.0f}, ForceMode::VelocityChange);
        }
        for (const Seam& seam : seams) {
            // Checked before any step, so the joints must form as soon as the colliders are on.
            EXPECT_TRUE(seam.joint->Id().IsValid());
        }
        float worstGap = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            caseWorld.Step();
            for (const Seam& seam : seams) {
                // The worst gap over the whole fall and landing may reach 0.05; once the limbs
                // have settled, only 0.01 is allowed.
                worstGap = std::max(worstGap, seam.Gap());
            }
        }
        EXPECT_LT(worstGap, 0.05f);
        for (const Seam& seam : seams) {
            EXPECT_LT(seam.Gap(), 0.01f);
        }
        for (const Rigidbody* body : bodies) {
            EXPECT_LT(body->Velocity().Magnitude(), 0.05f);
            // A chain still standing upright would have its upper limbs well above 0.5, so this
            // shows that the limbs have come down and lie on the ground.
            EXPECT_LT(body->GetTransform().Position().y, 0.5f);
        }
    }
}

// A ball hanging 2 m below a kinematic holder at (0, 5, 0).
struct Hanging {
    // Borrowed pointers. Some cases destroy the holder or the joint, after which only the ball may
    // be used.
    GameObject* holder;
    GameObject* ball;
    CharacterJoint* joint;
};

// The caller supplies how objects are made, so the same setup can be built in the fixture's world
// or in a world made for one case.
Hanging Hang(const std::function<GameObject&(const std::string&, Vector3)>& create) {
    Hanging hanging;
    hanging.holder = &create("Holder", {0.0f, 5.0f, 0.0f});
    hanging.holder->AddComponent<SphereCollider>().SetRadius(0.1f);
    hanging.holder->AddComponent<Rigidbody>().SetIsKinematic(true);
    hanging.ball = &create("Ball", {0.0f, 3.0f, 0.0f});
    hanging.ball->AddComponent<SphereCollider>().SetRadius(0.3f);
    hanging.ball->AddComponent<Rigidbody>();
    hanging.joint = &hanging.ball->AddComponent<CharacterJoint>();
    // In the ball's space, 2 m above its centre at y = 3, which is the holder's centre at y = 5.
    hanging.joint->SetAnchor({0.0f, 2.0f, 0.0f});
    // Connected last, when both objects already have their collider and body.
    hanging.joint->SetConnectedBody(hanging.holder->GetComponent<Rigidbody>());
    return hanging;
}

TEST_F(CharacterJointComponent, JointWaitsForAConnectedColliderThatWakesLater) {
    GameObject& holder = Create("Holder", {0.0f, 5.0f, 0.0f});
    // The holder gets a body but no collider yet, and that is what the joint has to wait for.
    auto& holderBody = holder.AddComponent<Rigidbody>();
    holderBody.SetIsKinematic(true);
    GameObject& ball = Create("Ball", {0.0f, 3.0f, 0.0f});
    // The joint comes before the ball's own collider too.
    auto& joint = ball.AddComponent<CharacterJoint>();
    joint.SetAnchor({0.0f, 2.0f, 0.0f});
    // Both limits are 0, yet the ball is expected to swing more than 1 m sideways below. A zero
    // limit therefore must not be taken to mean a locked joint here.
    joint.SetSwingLimit(0.0f);
    joint.SetTwistLimit(0.0f);
    joint.SetConnectedBody(&holderBody);
    ball.AddComponent<SphereCollider>().SetRadius(0.3f);
    ball.AddComponent<Rigidbody>();
    world.Step(10);
    EXPECT_FALSE(joint.Id().IsValid());
    // The ball has dropped from 3, so nothing is holding it while the joint waits.
    EXPECT_LT(ball.GetTransform().Position().y, 2.9f);

    // Undoes the fall before the holder gets its collider, so the joint forms with the ball back
    // at its starting pose.
    ball.GetTransform().SetPositionAndRotation({0.0f, 3.0f, 0.0f}, Quaternion::identity);
    holder.AddComponent<SphereCollider>().SetRadius(0.1f);
    // Adding the collider is enough to form the joint; no step is needed.
    ASSERT_TRUE(joint.Id().IsValid());
    // Replaces the speed gained while falling with a sideways push. With a gravity of 9.81, a
    // speed of 3 lifts the ball by about 0.46 m, which on a 2 m rope is some 1.27 m to the side.
    ball.GetComponent<Rigidbody>()->SetVelocity({3.0f, 0.0f, 0.0f});
    ball.GetComponent<Rigidbody>()->SetAngularVelocity(Vector3::zero);
    // The anchor was bound where the ball woke, 2 m below the holder, so it swings on that rope.
    float furthest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        EXPECT_NEAR((ball.GetTransform().Position() - holder.GetTransform().Position()).Magnitude(), 2.0f,
                    0.02f);
        furthest = std::max(furthest, ball.GetTransform().Position().x);
    }
    EXPECT_GT(furthest, 1.0f);
}

TEST_F(CharacterJointComponent, JointEndsWhenEitherSideGoesAwayAndReturnsWithIt) {
    struct Case {
        std::string name;
        // Receives the finished setup and breaks or interrupts it; the flag after it says whether
        // the ball should then fall.
        std::function<void(Hanging&)> cut;
        bool ballFalls;
    };
    const Case cases[] = {
        {"joint disabled", [](Hanging& h) { h.joint->SetEnabled(false); }, true},
        {"joint destroyed", [](Hanging& h) { Destroy(*h.joint); }, true},
        {"holder destroyed", [](Hanging& h) { Destroy(*h.holder); }, true},
        {"holder's collider disabled",
         [](Hanging& h) { h.holder->GetComponent<SphereCollider>()->SetEnabled(false); }, true},
        {"holder's body destroyed", [](Hanging& h) { Destroy(*h.holder->GetComponent<Rigidbody>()); }, true},
        {"holder's collider disabled and enabled",
         [](Hanging& h) {
             auto* collider = h.holder->GetComponent<SphereCollider>();
             // Off and on again with no step between, so the joint has to come back before the
             // ball can drop.
             collider->SetEnabled(false);
             collider->SetEnabled(true);
         },
         false},
        {"joint disabled and enabled",
         [](Hanging& h) {
             h.joint->SetEnabled(false);
             h.joint->SetEnabled(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World caseWorld;
        PhysicsSystem& casePhysics = caseWorld.AddSystem<PhysicsSystem>(caseWorld.GetServices());
        Hanging hanging = Hang([&](const std::string& name, Vector3 position) -> GameObject& {
            GameObject& object = caseWorld.GetSceneManager().StartScene().CreateRoot(name);
            object.GetTransform().SetPosition(position);
            return object;
        });
        caseWorld.Step(30);
        // The id is kept because some cases destroy the joint component. Afterwards the physics
        // world can still be asked about the id without touching the component.
        const JointId before = hanging.joint->Id();
        ASSERT_TRUE(casePhysics.World().Contains(before));
        const float hangingAt = hanging.ball->GetTransform().Position().y;
        // The ball must hang still at its starting height first, so that a later drop can only
        // come from the cut.
        ASSERT_NEAR(hangingAt, 3.0f, 0.02f);

        c.cut(hanging);
        caseWorld.Step(30);
        const float dropped = hangingAt - hanging.ball->GetTransform().Position().y;
        if (c.ballFalls) {
            EXPECT_FALSE(casePhysics.World().Contains(before));
            EXPECT_GT(dropped, 1.0f);
        } else {
            // Only validity is asked of the component here. The old id is not compared, since a
            // joint that went away and returned need not have the same one.
            EXPECT_TRUE(hanging.joint->Id().IsValid());
            EXPECT_LT(std::fabs(dropped), 0.02f);
        }
    }
}

TEST_F(CharacterJointComponent, JointGivenAnotherBodyComesAndGoesWithThatBodyOnly) {
    Hanging hanging = Hang(
        [this](const std::string& name, Vector3 position) -> GameObject& { return Create(name, position); });
    // Placed exactly where the first holder is, so the change of body leaves the anchor where it
    // was and the ball should not move.
    GameObject& other = Create("Other", {0.0f, 5.0f, 0.0f});
    auto& otherCollider = other.AddComponent<SphereCollider>();
    otherCollider.SetRadius(0.1f);
    auto& otherBody = other.AddComponent<Rigidbody>();
    otherBody.SetIsKinematic(true);
    world.Step();
    ASSERT_TRUE(hanging.joint->Id().IsValid());

    hanging.joint->SetConnectedBody(&otherBody);
    ASSERT_TRUE(hanging.joint->Id().IsValid());
    // The old holder no longer matters.
    hanging.holder->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_TRUE(hanging.joint->Id().IsValid());
    // The new one does, both ways.
    otherCollider.SetEnabled(false);
    EXPECT_FALSE(hanging.joint->Id().IsValid());
    otherCollider.SetEnabled(true);
    EXPECT_TRUE(hanging.joint->Id().IsValid());
    world.Step(30);
    // After all the switching the joint must still carry the ball at its original height, not just
    // report a valid id.
    EXPECT_NEAR(hanging.ball->GetTransform().Position().y, 3.0f, 0.02f);
}

TEST_F(CharacterJointComponent, BadSettingsAreReportedWithTheObject) {
    GameObject& limb = Create("Limb", Vector3::zero);
    // The object has no body or collider, so the setters must check their values even when no
    // joint can be simulated.
    auto& joint = limb.AddComponent<CharacterJoint>();
    struct Case {
        std::string name;
        // The functions capture the one joint by reference, so all cases run against the same
        // component, one after another.
        std::function<void()> set;
        std::string message;
    };
    const Case cases[] = {
        {"negative swing", [&] { joint.SetSwingLimit(-5.0f); },
         "CharacterJoint::SetSwingLimit: the limit must be 0..180 degrees, got -5.000000 (Limb)"},
        {"twist past a half turn", [&] { joint.SetTwistLimit(200.0f); },
         "CharacterJoint::SetTwistLimit: the limit must be 0..180 degrees, got 200.000000 (Limb)"},
        {"zero axis", [&] { joint.SetAxis(Vector3::zero); },
         "CharacterJoint::SetAxis: the axis must be finite and not zero (Limb)"},
        {"anchor not a number",
         [&] {
             joint.SetAnchor({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
         },
         "CharacterJoint::SetAnchor: the anchor must be finite (Limb)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.set();
            // Reached only if the setter accepted the bad value. An exception of another type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace engine

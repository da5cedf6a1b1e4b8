/*
 * Drives a soldier's animation controller through its public calls and reads the effects where
 * they land: the animator's parameters and states, the weapon, the gun, the hand IK and the
 * ragdoll bodies. The fixture wires the whole soldier while it is inactive, wakes it and runs one
 * frame, so a test begins after start-up. Values set by a call are checked before stepping;
 * blends, clips and state changes need frames of 0.05 s. The death tests reseed the world's
 * generator and repeat its draws on a second one to know the exact pushes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/animation/IKController.h"
#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/EffectsConfig.h"
#include "tests/battlefield/animation/UnitAnimationFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;

// Soldier (animation controller)
//   Model    Animator, IKController
//   (its own capsule body, damageable, listed with the ragdoll as the unit's scope lists every body)
//   Hips, Spine, Head   box collider + rigid body each (the ragdoll, high above the ground-free world)
//   Gun, DeathEffect, Weapon (ShootingController with a rifle), Detector, Effects (flash)
class UnitAnimationControllerTest : public AnimationWorldFixture {
protected:
    // Parts are made in order of dependency: the detector and effects before the weapon, the
    // weapon and animator before the controller. The soldier stays inactive until the end, so no
    // component below it wakes half wired.
    UnitAnimationControllerTest() {
        engine::GameObject& cameraObject = Root("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 2.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();

        soldier = &InactiveRoot(Root("Soldier"));
        soldier->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
        // The unit's own body: a kinematic capsule that takes its hits, listed among the bodies below it.
        body = &soldier->AddComponent<engine::CapsuleCollider>();
        ownBody = &soldier->AddComponent<engine::Rigidbody>();
        ownBody->SetIsKinematic(true);
        soldier->AddComponent<FakeTarget>(Team::Enemies, 1.0f);
        engine::GameObject& model = soldier->CreateChild("Model");
        animator = &model.AddComponent<engine::Animator>(SoldierController());
        ik = &model.AddComponent<IKController>();
        std::vector<engine::Rigidbody*> bodies;
        float height = 0.0f;
        // The bones stand at heights 0, 0.6 and 1.2 with boxes of 0.3, which leaves gaps of 0.3,
        // so they do not push each other apart once their colliders are on. Hips goes in first,
        // and the tests expect the body at index 0 to get the extra push of a death.
        for (const char* part : {"Hips", "Spine", "Head"}) {
            engine::GameObject& bone = soldier->CreateChild(part);
            bone.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
            height += 0.6f;
            bone.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
            bodies.push_back(&bone.AddComponent<engine::Rigidbody>());
        }
        ragdoll = bodies;
        gun = &soldier->CreateChild("Gun");
        deathEffect = &soldier->CreateChild("DeathEffect").AddComponent<engine::ParticleSystem>();
        // Off, so that a playing effect in the death test can be put down to the Death call.
        deathEffect->SetPlayOnAwake(false);

        detector = &AddInjected<UnitDetector>(soldier->CreateChild("Detector"), container);
        engine::GameObject& effects = soldier->CreateChild("Effects");
        UnitEffectController& effectController = AddInjected<UnitEffectController>(effects, effectsConfig);
        engine::ParticleSystem& flash = effects.CreateChild("Flash").AddComponent<engine::ParticleSystem>();
        flash.SetPlayOnAwake(false);
        effectController.SetFireEffectSystem(&flash);
        engine::GameObject& weaponObject = soldier->CreateChild("Weapon");
        rifle = &weaponObject.CreateChild("Rifle").GetTransform();
        weapon = &AddInjected<ShootingController>(weaponObject, *camera, *detector, effectController);
        weapon->SetRiffle(rifle);
        weapon->shootRifflePosition = {0.0f, 0.5f, 0.5f};
        weapon->Setup(Team::Enemies, 1.0f);

        controller =
            &AddInjected<UnitAnimationController>(*soldier, *animator, bodies, *weapon, world.GetRandom());
        controller->SetGun(gun);
        controller->SetDeathEffect(deathEffect);
        controller->SetIK(ik);
        soldier->SetActive(true);
        Frames(1);
    }

    float SeedValue() const { return animator->GetFloat("Seed"); }
    float SpeedValue() const { return animator->GetFloat("Speed"); }

    FakeUnitsContainer container;
    Configs::EffectsConfig effectsConfig;
    engine::Camera* camera = nullptr;
    engine::GameObject* soldier = nullptr;
    engine::CapsuleCollider* body = nullptr;
    engine::Rigidbody* ownBody = nullptr;
    engine::Animator* animator = nullptr;
    IKController* ik = nullptr;
    std::vector<engine::Rigidbody*> ragdoll;
    engine::GameObject* gun = nullptr;
    engine::ParticleSystem* deathEffect = nullptr;
    UnitDetector* detector = nullptr;
    engine::Transform* rifle = nullptr;
    ShootingController* weapon = nullptr;
    UnitAnimationController* controller = nullptr;
};

TEST_F(UnitAnimationControllerTest, AtStartTheRagdollIsKinematicWithItsCollidersOff) {
    for (engine::Rigidbody* body : ragdoll) {
        EXPECT_TRUE(body->IsKinematic()) << body->GetGameObject().Name();
        EXPECT_FALSE(body->GetComponent<engine::BoxCollider>()->Enabled()) << body->GetGameObject().Name();
    }
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(body->Enabled());
}

TEST_F(UnitAnimationControllerTest, TheSameStyleSetsSeedAndSpeedAtOnceWithoutABlend) {
    // The style value starts at 0, which is Common, so there is no distance to blend over and both
    // parameters change inside the call.
    controller->PlayAnimation(1.0f, AnimationSeed::Common);
    EXPECT_EQ(SeedValue(), 0.0f);
    EXPECT_EQ(SpeedValue(), 1.0f);

    // Nothing runs on afterwards: a value written meanwhile stays.
    animator->SetFloat("Seed", 0.7f);
    // Ten frames are 0.5 s, longer than the 0.3 s of a blend, so a running one would have
    // overwritten the 0.7.
    Frames(10);
    EXPECT_EQ(SeedValue(), 0.7f);
    EXPECT_EQ(controller->CurrentSeed(), 0.0f);
}

TEST_F(UnitAnimationControllerTest, ANewStyleBlendsOverThreeTenthsOfASecondWithTheSpeedFromTheFirstStep) {
    controller->PlayAnimation(1.0f, AnimationSeed::Common);
    controller->PlayAnimation(0.0f, AnimationSeed::Crawl);
    EXPECT_EQ(SeedValue(), 0.0f);
    EXPECT_EQ(SpeedValue(), 1.0f);

    std::vector<float> seeds;
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        seeds.push_back(SeedValue());
        EXPECT_EQ(SpeedValue(), 0.0f) << "frame " << frame;
        EXPECT_EQ(controller->CurrentSeed(), seeds.back()) << "frame " << frame;
    }
    for (std::size_t i = 1; i < seeds.size(); ++i) {
        EXPECT_GE(seeds[i], seeds[i - 1]) << "frame " << i;
    }
    // seeds[i] is the value after i + 1 frames, so seeds[4] is at 0.25 s and seeds[6] at 0.35 s.
    // seeds[5] falls on the 0.30 s end itself, where float rounding could go either way, and is
    // left out of the comparison with 2.0.
    EXPECT_GT(seeds[0], 0.0f);
    EXPECT_LT(seeds[4], 2.0f);  // 0.25 s
    EXPECT_EQ(seeds[6], 2.0f);  // 0.35 s
    EXPECT_EQ(seeds[7], 2.0f);

    // At the style already: both at once.
    controller->PlayAnimation(1.0f, AnimationSeed::Crawl);
    EXPECT_EQ(SpeedValue(), 1.0f);
    EXPECT_EQ(SeedValue(), 2.0f);
}

TEST_F(UnitAnimationControllerTest, AnInterruptedBlendGoesOnFromTheValueItReached) {
    controller->PlayAnimation(0.0f, AnimationSeed::Crawl);
    Frames(3);
    const float reached = SeedValue();
    // Three frames are 0.15 s, half the blend from 0 to 2, where a straight line would be at 1.0;
    // the blend has to run ahead of that. Only from above 1.0 does the next blend, to Scary at
    // 1.0, run downwards.
    ASSERT_GT(reached, 1.0f);
    ASSERT_LT(reached, 2.0f);

    controller->PlayAnimation(1.0f, AnimationSeed::Scary);
    Frames(1);
    // Going on from the reached value stays between 1.0 and that value. A restart from 0 would
    // come out below 1.0, and the old blend still running would climb above the reached value.
    EXPECT_LE(SeedValue(), reached);
    EXPECT_GT(SeedValue(), 1.0f);
    EXPECT_EQ(SpeedValue(), 1.0f);
    Frames(7);
    EXPECT_EQ(SeedValue(), 1.0f);
    EXPECT_EQ(controller->CurrentSeed(), 1.0f);
}

TEST_F(UnitAnimationControllerTest, TheShootingPoseArmsTheWeaponWhoseClipFiresIt) {
    engine::GameObject& target = Root("Enemy");
    target.GetTransform().SetPosition({0.0f, 50.0f, 8.0f});
    FakeTarget& enemy = target.AddComponent<FakeTarget>(Team::Enemies, 10.0f);
    container.targets.push_back(&enemy);

    controller->Shooting(true);
    EXPECT_TRUE(animator->GetBool("Shoot"));
    EXPECT_TRUE(weapon->CanShoot);
    EXPECT_TRUE(NearlyEqual(rifle->LocalPosition(), {0.0f, 0.5f, 0.5f}));
    // Half a second of the "Shooting" clip calls "Shoot" once per cycle.
    Frames(11);
    EXPECT_EQ(enemy.hits.size(), 1u);

    controller->Shooting(false);
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_FALSE(weapon->CanShoot);
    EXPECT_TRUE(NearlyEqual(rifle->LocalPosition(), engine::Vector3::zero));
    // Twenty frames are 1 s, two clip lengths, enough for more shots if the clip still played with
    // the weapon armed.
    Frames(20);
    EXPECT_EQ(enemy.hits.size(), 1u);
    EXPECT_TRUE(animator->IsInState("Movement"));
}

TEST_F(UnitAnimationControllerTest, WorkAndPatrolPlayTheirStatesAndMovementAfterwards) {
    struct Step {
        bool patrol;
        bool state;
        const char* expected;
    };
    // Each step starts from the state the one before it left, so the way back to Movement is
    // tested too. The soldier's animator controller has no transition into Work or Patrol, so
    // those states must be entered directly and not through a parameter.
    const Step steps[] = {
        {false, true, "Work"}, {false, false, "Movement"}, {true, true, "Patrol"}, {true, false, "Movement"}};
    for (const Step& step : steps) {
        if (step.patrol) {
            controller->Patrol(step.state);
        } else {
            controller->Work(step.state);
        }
        Frames(1);
        EXPECT_EQ(animator->CurrentStateName(), step.expected);
    }
}

TEST_F(UnitAnimationControllerTest, HidingTheWeaponHidesTheGunAndReleasesTheHands) {
    controller->ShowWeapon();
    EXPECT_TRUE(gun->ActiveSelf());
    EXPECT_TRUE(ik->ikActive);
    controller->HideWeapon();
    EXPECT_FALSE(gun->ActiveSelf());
    EXPECT_FALSE(ik->ikActive);
    controller->ShowWeapon();
    EXPECT_TRUE(gun->ActiveSelf());
    EXPECT_TRUE(ik->ikActive);
}

TEST_F(UnitAnimationControllerTest, DeathTurnsTheBodyIntoARagdollPushedByTheInjectedGenerator) {
    struct Case {
        const char* kill;
        bool isForce;
    };
    for (const Case c : {Case{"shot", false}, Case{"rocket", true}}) {
        SCOPED_TRACE(c.kill);
        // The pushes the controller must give, drawn from a generator in the same state.
        world.GetRandom().SetSeed(42);
        // Equal seeds give equal sequences, so this copy must draw in the controller's order: with
        // force, one draw per body in list order, then in both cases one for the first body. An
        // added or swapped draw changes the expected values.
        engine::Random expected(42);
        std::vector<engine::Vector3> velocities(ragdoll.size(), engine::Vector3::zero);
        if (c.isForce) {
            for (engine::Vector3& velocity : velocities) {
                // A point in the unit sphere has y from -1 to 1, so with the lift of 2 and the
                // factor of 15 the upward speed lies between 15 and 45.
                velocity = (expected.InsideUnitSphere() + engine::Vector3::up * 2.0f) * 15.0f;
            }
        }
        velocities[0] = velocities[0] + expected.InsideUnitSphere() * 2.0f;

        controller->Death(c.isForce);

        EXPECT_FALSE(animator->Enabled());
        // No frame is stepped after Death, so gravity has not touched the velocities yet.
        for (std::size_t i = 0; i < ragdoll.size(); ++i) {
            EXPECT_FALSE(ragdoll[i]->IsKinematic()) << i;
            EXPECT_TRUE(ragdoll[i]->GetComponent<engine::BoxCollider>()->Enabled()) << i;
            EXPECT_TRUE(NearlyEqual(ragdoll[i]->Velocity(), velocities[i], 1e-3f)) << i;
            if (c.isForce) {
                // The smallest upward speed is 15; the first body's extra push can take up to 2
                // off it, which leaves 13.
                EXPECT_GE(ragdoll[i]->Velocity().y, 15.0f - 2.0f) << i;
            }
            EXPECT_EQ(ragdoll[i]->AngularVelocity(), engine::Vector3::zero) << i;
        }
        EXPECT_TRUE(deathEffect->IsPlaying());
        EXPECT_FALSE(gun->ActiveSelf());
        // The unit's own body is no ragdoll part: still kinematic, unpushed, its collider on.
        EXPECT_TRUE(ownBody->IsKinematic());
        EXPECT_TRUE(body->Enabled());
        EXPECT_EQ(ownBody->Velocity(), engine::Vector3::zero);

        // Back to the living pose for the next case.
        for (engine::Rigidbody* body : ragdoll) {
            body->SetIsKinematic(true);
            body->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        }
        // Without this reset the second case could pass on what the first left behind, such as a
        // disabled animator or a hidden gun.
        animator->SetEnabled(true);
        gun->SetActive(true);
        deathEffect->Stop();
    }
}

TEST_F(UnitAnimationControllerTest, ADeathZeroesWhatTheBodiesCarriedAndSkipsMissingParts) {
    // The bodies are set moving as if already loose, so that the death has speeds to clear: 5
    // along x and a spin of 3 about y.
    for (engine::Rigidbody* body : ragdoll) {
        body->GetComponent<engine::BoxCollider>()->SetEnabled(true);
        body->SetIsKinematic(false);
        body->SetVelocity({5.0f, 0.0f, 0.0f});
        body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
    }
    controller->SetDeathEffect(nullptr);
    controller->SetGun(nullptr);
    world.GetRandom().SetSeed(5);
    engine::Random expected(5);

    EXPECT_NO_THROW(controller->Death(false));

    // One draw is enough, since a death without force gives no push per body; the old 5 along x
    // must not be added to it.
    EXPECT_TRUE(NearlyEqual(ragdoll[0]->Velocity(), expected.InsideUnitSphere() * 2.0f, 1e-3f));
    for (std::size_t i = 0; i < ragdoll.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(ragdoll[i]->Velocity(), engine::Vector3::zero) << i;
        }
        EXPECT_EQ(ragdoll[i]->AngularVelocity(), engine::Vector3::zero) << i;
    }
    // The controller was told to forget the gun, so the object itself must be left alone.
    EXPECT_TRUE(gun->ActiveSelf());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing

/*
 * Checks how the hands' IK controller drives an animator's goals while it is active, inactive and
 * without an animator. A second listener on the same model first pulls each weight to 1, so a
 * weight of 0 after a frame must have been released by the controller. The hand targets hang from
 * a gun object, which lets a test move the gun and see the goals follow.
 */
#include <gtest/gtest.h>

#include "battlefield/animation/IKController.h"
#include "engine/animation/IAnimatorIKListener.h"
#include "tests/battlefield/animation/UnitAnimationFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

// Pulls every goal fully before the hands' controller runs, so what it releases shows.
class EagerIK final : public engine::Component, public engine::IAnimatorIKListener {
public:
    void OnAnimatorIK(int) override {
        engine::Animator& animator = *GetComponent<engine::Animator>();
        animator.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
        animator.SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
        animator.SetLookAtWeight(1.0f);
    }
};

class IKControllerTest : public AnimationWorldFixture {
protected:
    IKControllerTest() {
        engine::GameObject& model = Root("Model");
        animator = &model.AddComponent<engine::Animator>(SoldierController());
        // Must be added before the controller: if it ran second, its weights of 1 would hide a
        // release.
        model.AddComponent<EagerIK>();
        ik = &model.AddComponent<IKController>();
        engine::GameObject& gun = Root("Gun");
        // Puts the grip at (1, 2, 3.5) and the barrel at (1, 2.1, 4) in world space, the goals the
        // active test expects.
        gun.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        right = &gun.CreateChild("Grip").GetTransform();
        right->SetLocalPosition({0.0f, 0.0f, 0.5f});
        left = &gun.CreateChild("Barrel").GetTransform();
        left->SetLocalPosition({0.0f, 0.1f, 1.0f});
    }

    float Weight(engine::AvatarIKGoal goal) const { return animator->GetIKPositionWeight(goal); }

    engine::Animator* animator = nullptr;
    IKController* ik = nullptr;
    engine::Transform* right = nullptr;
    engine::Transform* left = nullptr;
};

TEST_F(IKControllerTest, ActiveHandsFollowTheirTargetsAndAMissingTargetIsSkipped) {
    ik->ikActive = true;
    ik->SetRightHandObj(right);
    ik->SetLeftHandObj(left);
    Frames(1);
    EXPECT_EQ(Weight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), engine::Vector3(1.0f, 2.0f, 3.5f));
    EXPECT_EQ(Weight(engine::AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3(1.0f, 2.1f, 4.0f));

    // The goal follows the target from frame to frame.
    right->Parent()->SetPosition({0.0f, 0.0f, 0.0f});
    // Clears one target while the controller stays active, to tell a missing target from a
    // released hand.
    ik->SetLeftHandObj(nullptr);
    Frames(1);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), engine::Vector3(0.0f, 0.0f, 0.5f));
    // Left as the pass before it set it.
    EXPECT_EQ(Weight(engine::AvatarIKGoal::LeftHand), 1.0f);
    // The position is back at zero instead of the barrel's place from the frame before, so goals
    // do not carry over and the controller wrote nothing for this hand.
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3::zero);
}

TEST_F(IKControllerTest, InactiveHandsAndTheLookAtAreReleased) {
    // Both targets stay set, so the release has to come from the flag and not from a missing
    // target.
    ik->ikActive = false;
    ik->SetRightHandObj(right);
    ik->SetLeftHandObj(left);
    Frames(1);
    EXPECT_EQ(Weight(engine::AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(Weight(engine::AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(animator->GetLookAtWeight(), 0.0f);
}

TEST_F(IKControllerTest, WithoutAnAnimatorThePassDoesNothing) {
    engine::GameObject& bare = Root("Bare");
    IKController& alone = bare.AddComponent<IKController>();
    alone.ikActive = true;
    alone.SetRightHandObj(right);
    Frames(1);
    // Called directly, so the method runs even though this object has no animator to raise the
    // pass. It must neither throw nor log anything.
    EXPECT_NO_THROW(alone.OnAnimatorIK(0));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing

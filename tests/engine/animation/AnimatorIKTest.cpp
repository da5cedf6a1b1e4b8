/*
 * Checks the IK pass in which an Animator lets listeners on its object set hand and look-at goals.
 * HandsOnWeapon is such a listener: it writes goals through the Animator beside it and keeps what
 * it saw, and the tests step frames and read the goals back from the Animator. The pass comes
 * after the frame's transitions, so a listener sees the state just entered.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/IAnimatorIKListener.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using testing::AnimationFixture;
using testing::StateOf;

// Holds the right hand on a target while the weapon is shown, as a unit's IK controller does.
class HandsOnWeapon : public Component, public IAnimatorIKListener {
public:
    bool ikActive = true;
    // Must be set before the first pass with ikActive on, because the pass reads its position.
    Transform* rightHand = nullptr;
    std::string stateSeen;
    // Counts the calls, so that a test can tell a skipped pass from one that wrote the same goals
    // again.
    int passes = 0;

    void OnAnimatorIK(int layerIndex) override {
        ++passes;
        Animator& animator = *GetComponent<Animator>();
        stateSeen = std::string(animator.CurrentStateName()) + "/" + std::to_string(layerIndex);
        if (!ikActive) {
            // The weights are set to zero explicitly, so the goals written by an earlier pass stop
            // counting.
            animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
            animator.SetLookAtWeight(0.0f);
            return;
        }
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        animator.SetIKPosition(AvatarIKGoal::RightHand, rightHand->Position());
        // Above the range on purpose: the Animator is expected to store 1.
        animator.SetLookAtWeight(2.0f);
    }
};

class AnimatorIKTest : public AnimationFixture {
protected:
    AnimatorIKTest() {
        AnimatorControllerDefinition definition;
        definition.name = "Unit";
        definition.parameters = {AnimatorParameter::Trigger("Aim")};
        definition.states = {StateOf("Movement"), StateOf("Shooting")};
        definition.transitions = {
            {false, "Movement", "Shooting", {{AnimatorConditionMode::Trigger, "Aim", 0.0f}}, {}, true}};
        animator = &AnimatorWith(definition);
        hands = &animator->GetGameObject().AddComponent<HandsOnWeapon>();
        // A separate root object, so moving the grip does not move the animated unit.
        hands->rightHand = &Object("Grip").GetTransform();
    }

    Animator* animator = nullptr;
    HandsOnWeapon* hands = nullptr;
};

TEST_F(AnimatorIKTest, GoalsAreRecordedAnewEveryFrame) {
    hands->rightHand->SetPosition({1.0f, 2.0f, 3.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 1.0f) << "weights are clamped to 1";
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    // Moving the target changes nothing by itself; the goal follows when the next pass copies the
    // position.
    hands->rightHand->SetPosition({4.0f, 5.0f, 6.0f});
    Frames(1);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(4.0f, 5.0f, 6.0f));

    hands->ikActive = false;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 0.0f);
}

TEST_F(AnimatorIKTest, ThePassSeesTheStateThisFrameEvaluatedAndLayerZero) {
    // The trigger is used within the coming frame, so a pass that ran before the transitions would
    // have noted "Movement/0".
    animator->SetTrigger("Aim");
    Frames(1);
    EXPECT_EQ(hands->stateSeen, "Shooting/0");
}

TEST_F(AnimatorIKTest, NoPassForADisabledAnimatorOrADisabledListener) {
    Frames(1);
    animator->SetEnabled(false);
    Frames(1);
    // Switched back on so that the third frame tests the disabled listener alone. Only the first
    // of the three frames makes a pass, which leaves the count at 1.
    animator->SetEnabled(true);
    hands->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(hands->passes, 1);
}

}  // namespace
}  // namespace engine

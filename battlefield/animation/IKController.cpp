/*
 * Steers an animated character's hands to target objects by setting position goals and weights on
 * its animator. Start finds the animator, and each later animation pass either releases the hands
 * or aims them at the targets' current positions. Targets are stored as object refs but handed in
 * and out as transforms, with two small helpers converting between them.
 */
#include "battlefield/animation/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

namespace {

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->GetTransform() : nullptr;
}

// A null transform gives an empty ref, so setting a target to null removes it.
engine::Ref<engine::GameObject> ObjectOf(engine::Transform* transform) {
    return engine::Ref(transform != nullptr ? &transform->GetGameObject() : nullptr);
}

}  // namespace

void IKController::DescribeFields(engine::FieldTable<IKController>& t) {
    // The targets go through their accessors because the fields hold objects while the described
    // properties are transforms.
    t.Field("ikActive", &IKController::ikActive)
        .Property("rightHandObj", &IKController::RightHandObj, &IKController::SetRightHandObj)
        .Property("leftHandObj", &IKController::LeftHandObj, &IKController::SetLeftHandObj);
}

engine::Transform* IKController::RightHandObj() const {
    return TransformOf(rightHandObj);
}

void IKController::SetRightHandObj(engine::Transform* target) {
    rightHandObj = ObjectOf(target);
}

engine::Transform* IKController::LeftHandObj() const {
    return TransformOf(leftHandObj);
}

void IKController::SetLeftHandObj(engine::Transform* target) {
    leftHandObj = ObjectOf(target);
}

void IKController::Start() {
    // Stays empty when the object has no animator; the passes then return at once.
    animator = engine::Ref(GetComponent<engine::Animator>());
}

// The layer index is ignored, so each layer's pass applies the same goals.
void IKController::OnAnimatorIK(int) {
    if (!animator) {
        return;
    }
    if (!ikActive) {
        animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 0.0f);
        animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 0.0f);
        animator->SetLookAtWeight(0.0f);
        return;
    }
    // Each hand is handled separately, so a one-handed hold needs only one target.
    if (engine::Transform* right = RightHandObj()) {
        animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
        animator->SetIKPosition(engine::AvatarIKGoal::RightHand, right->Position());
    }
    if (engine::Transform* left = LeftHandObj()) {
        animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
        animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, left->Position());
    }
}

}  // namespace Game::Scripts::Units

/*
 * Runs the tween shortcuts for transforms on a small parent and child and checks which space they
 * write in. The world-space ones are tried against a moved parent and across the 0/360 seam, the
 * local ones against a rotated parent. The shortcuts register the transform as the tween's target,
 * which lets KillByTarget find them and lets them end when the object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class TransformTweens : public TweenFixture {
protected:
    Services services;
    // The order of these members matters: root is created with services, and child refers to an
    // object that lives under root, so it must not be used once root is gone.
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(services, "Root");
    GameObject& child = root->CreateChild("Hand");
};

TEST_F(TransformTweens, move_reaches_a_world_position_under_a_moved_parent) {
    root->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // The child starts at world (10, 0, 0), so halfway is (5, 2, 0). With the parent at x = 10,
    // world x = 0 means a local x of -10.
    Tween::Move(child.GetTransform(), {0.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(child.GetTransform().Position(), Vector3(5.0f, 2.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(child.GetTransform().Position(), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(-10.0f, 4.0f, 0.0f));
}

TEST_F(TransformTweens, local_move_rotate_and_scale_drive_the_local_values) {
    Transform& hand = child.GetTransform();
    // The turned parent makes local and world values differ, so a shortcut that wrote world values
    // would fail below.
    root->GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Tween::LocalMove(hand, {0.0f, 0.0f, 2.0f}, 1.0f);
    Tween::LocalRotate(hand, {0.0f, 0.0f, 180.0f}, 1.0f, RotateMode::EulerBeyond360);
    Tween::Scale(hand, 3.0f, 1.0f);
    Frames(4);
    EXPECT_EQ(hand.LocalPosition(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(hand.LocalRotation(), Quaternion::Euler(0.0f, 0.0f, 180.0f));
    EXPECT_EQ(hand.LocalScale(), Vector3(3.0f, 3.0f, 3.0f));
}

TEST_F(TransformTweens, world_rotate_takes_the_shortest_way_to_euler_angles) {
    Transform& hand = child.GetTransform();
    hand.SetEulerAngles({0.0f, 350.0f, 0.0f});
    Tween::Rotate(hand, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // From 350 to 10 the short way is 20 degrees, which puts the midpoint at 0.
    Frames(2);
    EXPECT_EQ(hand.Rotation(), Quaternion::identity);
}

TEST_F(TransformTweens, punch_scale_returns_to_the_scale_it_started_from) {
    Transform& button = child.GetTransform();
    button.SetLocalScale({2.0f, 2.0f, 2.0f});
    Tween::PunchScale(button, {0.4f, 0.4f, 0.4f}, 0.5f);
    Frames(1, 0.1);
    EXPECT_NE(button.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    Frames(4, 0.1);
    EXPECT_EQ(button.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TransformTweens, kill_by_target_stops_every_tween_on_the_transform) {
    Transform& button = child.GetTransform();
    Tween::Scale(button, 0.65f, 1.2f).SetLoops(-1);
    Tween::LocalMove(button, {0.0f, 1.0f, 0.0f}, 1.0f);
    Tween::LocalMove(root->GetTransform(), {0.0f, 1.0f, 0.0f}, 1.0f);
    Frames(1);
    // The two tweens on the child go, the endless one included; the one on the root has another
    // target and remains.
    EXPECT_EQ(Tween::KillByTarget(&button), 2u);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TransformTweens, tweens_die_with_their_object) {
    Tween::LocalRotate(child.GetTransform(), {0.0f, 360.0f, 0.0f}, 6.0f, RotateMode::AddLocal)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Tween::Move(child.GetTransform(), {0.0f, 1.0f, 0.0f}, 1.0f);
    Frames(1);
    // Destroys the child along with its parent. The next frame has to drop both tweens, even the
    // endless one, without writing to the lost transform.
    root.reset();
    Frames(1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks how a transform combines its local values with those of its ancestors, and how it
 * converts back. Tests build small hierarchies through the fixture's Root and CreateChild, change
 * local or world values, and compare the results with tolerances, because rotations leave rounding
 * errors. Forward is +Z and right is +X, so a yaw of 90 degrees turns forward to +X and right to
 * -Z; many expected numbers follow from that. The last tests cover child lookup and the refusal of
 * cycles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Transform.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using engine::testing::IsNear;
using engine::testing::IsRotation;

class TransformTest : public testing::CoreFixture {};

TEST_F(TransformTest, AChildFollowsItsParentsPositionRotationAndScale) {
    Transform& parent = Root("Parent").GetTransform();
    parent.SetPosition({1.0f, 2.0f, 3.0f});
    parent.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Transform& child = parent.GetGameObject().CreateChild("Child").GetTransform();
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});

    // The child sits one unit ahead of the parent, and ahead is now +X, so x is 1 + 1 = 2 while y
    // and z stay the parent's.
    EXPECT_THAT(child.Position(), IsNear({2.0f, 2.0f, 3.0f}));
    EXPECT_THAT(child.Forward(), IsNear(Vector3::right));
    EXPECT_THAT(child.Right(), IsNear(Vector3::back));
    EXPECT_THAT(child.Up(), IsNear(Vector3::up));

    // Parent scale stretches the child's offset as well as its size: one unit ahead becomes two,
    // so x is 1 + 2 = 3.
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_THAT(child.Position(), IsNear({3.0f, 2.0f, 3.0f}));
    EXPECT_THAT(child.LossyScale(), IsNear({2.0f, 2.0f, 2.0f}));
}

TEST_F(TransformTest, MovingAnAncestorReachesCachedDescendants) {
    Transform& top = Root("Top").GetTransform();
    Transform& middle = top.GetGameObject().CreateChild("Middle").GetTransform();
    Transform& leaf = middle.GetGameObject().CreateChild("Leaf").GetTransform();
    leaf.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // This read comes before the ancestors move, so a world position kept from here would show up
    // as stale in the checks below.
    EXPECT_THAT(leaf.Position(), IsNear({0.0f, 0.0f, 1.0f}));

    top.SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_THAT(leaf.Position(), IsNear({0.0f, 5.0f, 1.0f}));
    middle.SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Middle stands at (0, 5, 0) and its yaw turns the leaf's offset from (0, 0, 1) to (1, 0, 0),
    // hence (1, 5, 0). The leaf's local position is untouched.
    EXPECT_THAT(leaf.Position(), IsNear({1.0f, 5.0f, 0.0f}));
    EXPECT_THAT(leaf.LocalPosition(), IsNear({0.0f, 0.0f, 1.0f}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    GameObject& parent = Root("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));

    Transform& kept = Root("KeepsWorld").GetTransform();
    kept.SetPosition({1.0f, 0.0f, 0.0f});
    // Without a second argument the world pose is kept and the local values are recomputed. The
    // object lies 9 units from the parent along -X, which is behind a parent facing +X, so local z
    // is -9. Its local yaw must cancel the parent's 90 degrees, and -90 reads as 270.
    kept.SetParent(&parent.GetTransform());
    EXPECT_THAT(kept.Position(), IsNear({1.0f, 0.0f, 0.0f}, 1e-4f));
    EXPECT_THAT(kept.Rotation(), IsRotation(Quaternion::identity));
    EXPECT_THAT(kept.LocalPosition(), IsNear({0.0f, 0.0f, -9.0f}, 1e-4f));
    EXPECT_THAT(kept.LocalEulerAngles(), IsNear({0.0f, 270.0f, 0.0f}, 1e-3f));

    Transform& local = Root("KeepsLocal").GetTransform();
    local.SetPosition({1.0f, 0.0f, 0.0f});
    // Passing false keeps the local values, so the object jumps in the world: one unit along the
    // parent's right, which is -Z, from (10, 0, 0) gives (10, 0, -1).
    local.SetParent(&parent.GetTransform(), false);
    EXPECT_THAT(local.LocalPosition(), IsNear({1.0f, 0.0f, 0.0f}));
    EXPECT_THAT(local.Position(), IsNear({10.0f, 0.0f, -1.0f}, 1e-4f));

    // Detaching follows the same default, so the world position stays and the object becomes a
    // root again. The two roots are then Parent and KeepsLocal, since KeepsWorld is still a child.
    local.SetParent(nullptr);
    EXPECT_EQ(local.Parent(), nullptr);
    EXPECT_THAT(local.Position(), IsNear({10.0f, 0.0f, -1.0f}, 1e-4f));
    EXPECT_EQ(scene.RootCount(), 2u);
}

TEST_F(TransformTest, SetParentKeepsTheWorldScaleUnderAScaledParent) {
    GameObject& parent = Root("Parent");
    parent.GetTransform().SetLocalScale({2.0f, 4.0f, 1.0f});
    Transform& child = Root("Child").GetTransform();
    child.SetParent(&parent.GetTransform());
    // Local scale is divided by the parent's on each axis, 1/2, 1/4 and 1/1, so that the product
    // is one again.
    EXPECT_THAT(child.LocalScale(), IsNear({0.5f, 0.25f, 1.0f}));
    EXPECT_THAT(child.LossyScale(), IsNear(Vector3::one));
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    Transform& eye = Root("Eye").GetTransform();
    eye.LookAt({5.0f, 0.0f, 0.0f});
    EXPECT_THAT(eye.Forward(), IsNear(Vector3::right));
    EXPECT_THAT(eye.EulerAngles(), IsNear({0.0f, 90.0f, 0.0f}, 1e-3f));

    // The point is as high as it is far, which makes the pitch 45 degrees upward, or -45, read as
    // 315.
    eye.LookAt({0.0f, 10.0f, 10.0f});
    EXPECT_THAT(eye.Forward(), IsNear(Vector3(0.0f, 1.0f, 1.0f).Normalized(), 1e-5f));
    // Positive X pitches the nose down, so looking up is a negative pitch.
    EXPECT_THAT(eye.EulerAngles(), IsNear({315.0f, 0.0f, 0.0f}, 1e-3f));

    const Quaternion before = eye.Rotation();
    // A point at the eye's own position gives no direction to face, so the rotation must stay as
    // it was.
    eye.LookAt(eye.Position());
    EXPECT_THAT(eye.Rotation(), IsRotation(before));
}

TEST_F(TransformTest, RotateTurnsAboutItsOwnAxes) {
    Transform& body = Root("Body").GetTransform();
    body.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Its own right is the world's back; pitching about it sends the nose down, not sideways.
    body.Rotate(Vector3::right, 90.0f);
    EXPECT_THAT(body.Forward(), IsNear(Vector3::down, 1e-5f));
    // Pitching about its own right left that axis in place, so the opposite angle, given here as
    // Euler angles, brings the nose back to where it started.
    body.Rotate(Vector3(-90.0f, 0.0f, 0.0f));
    EXPECT_THAT(body.Forward(), IsNear(Vector3::right, 1e-5f));
}

TEST_F(TransformTest, PointsDirectionsAndVectorsConvertBothWays) {
    Transform& parent = Root("Parent").GetTransform();
    parent.SetPosition({3.0f, -1.0f, 2.0f});
    parent.SetRotation(Quaternion::Euler(30.0f, 45.0f, 10.0f));
    parent.SetLocalScale({2.0f, 1.0f, 0.5f});
    Transform& child = parent.GetGameObject().CreateChild("Child").GetTransform();
    child.SetLocalPosition({1.0f, 2.0f, 3.0f});
    child.SetLocalRotation(Quaternion::Euler(0.0f, -20.0f, 5.0f));

    const Vector3 point{0.5f, -4.0f, 7.0f};
    // The child is turned inside a parent scaled differently on each axis, so the inverse has to
    // undo both levels in the right order to return the point.
    EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint(point)), IsNear(point, 1e-4f));
    EXPECT_THAT(child.TransformPoint(Vector3::zero), IsNear(child.Position(), 1e-5f));
    EXPECT_THAT(parent.TransformPoint({1.0f, 0.0f, 0.0f}),
                IsNear(parent.Position() + parent.Right() * 2.0f, 1e-5f));
    // Directions ignore scale, while vectors take it: forward comes out at half length because the
    // parent's z scale is 0.5. Points, checked above, take the position as well.
    EXPECT_THAT(parent.TransformDirection(Vector3::forward), IsNear(parent.Forward()));
    EXPECT_THAT(parent.TransformVector(Vector3::forward), IsNear(parent.Forward() * 0.5f, 1e-5f));
    EXPECT_THAT(parent.InverseTransformDirection(parent.Up()), IsNear(Vector3::up, 1e-5f));
}

TEST_F(TransformTest, ChildrenAreFoundByIndexNameAndPath) {
    GameObject& unit = Root("Unit");
    GameObject& body = unit.CreateChild("Body");
    unit.CreateChild("Weapon");
    GameObject& detector = body.CreateChild("Detector");
    const Transform& transform = unit.GetTransform();

    EXPECT_EQ(transform.ChildCount(), 2u);
    EXPECT_EQ(&transform.GetChild(0), &body.GetTransform());
    EXPECT_EQ(transform.GetChild(1).GetGameObject().Name(), "Weapon");
    EXPECT_EQ(transform.Find("Body/Detector"), &detector.GetTransform());
    // A bare name matches direct children, so a grandchild needs its full path from this
    // transform. A failed lookup by name gives null, whereas an index past the end throws.
    EXPECT_EQ(transform.Find("Detector"), nullptr);
    EXPECT_EQ(transform.Find("Body/Missing"), nullptr);
    EXPECT_EQ(transform.Find(""), nullptr);
    EXPECT_THROW(transform.GetChild(2), std::out_of_range);
}

TEST_F(TransformTest, AnObjectCannotMoveUnderItsOwnSubtree) {
    GameObject& top = Root("Top");
    GameObject& child = top.CreateChild("Child");
    EXPECT_THROW(top.GetTransform().SetParent(&child.GetTransform()), std::logic_error);
    EXPECT_THROW(top.GetTransform().SetParent(&top.GetTransform()), std::logic_error);
    // The refused calls must not have changed the hierarchy.
    EXPECT_EQ(child.Parent(), &top);
}

}  // namespace
}  // namespace engine

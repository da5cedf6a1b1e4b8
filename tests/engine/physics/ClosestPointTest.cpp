/*
 * Checks the geometry of boxes, spheres and capsules against values worked out by hand. Closest
 * points are asked of colliders in a physics world, so the collider's pose and centre offset take
 * part. World bounds and ray hits are mostly tested on bare shapes through free functions that
 * need no world. The tables name each case, and the name is attached to any failure inside the
 * shared comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    // Each axis is compared by itself, so a failure shows which one is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct ClosestPointCase {
    std::string name;
    // The centre is an offset in the owner's space and is applied together with the pose; the
    // query and the expected point are in world space.
    ColliderShape shape;
    Vector3 center;
    Pose pose;
    Vector3 query;
    Vector3 expected;
};

TEST(ClosestPoint, IsThePointInsideAndExactOnTheSurfaceOutside) {
    // A quarter turn about the vertical brings a capsule along Z onto X, so its end must be found
    // 1.5 m out, as for one made along X.
    const Quaternion quarterTurnY = Quaternion::AngleAxis(90.0f, Vector3::up);
    const Quaternion eighthTurnY = Quaternion::AngleAxis(45.0f, Vector3::up);
    // Box sizes and capsule heights are full lengths, with the caps included in the height. A box
    // of size 2 reaches 1 from its centre, or 1.414 along its edge when turned by 45 degrees. The
    // sphere query (0, 3, 4) has length 5 and shrinks to (0, 0.6, 0.8). A capsule of radius 1 and
    // height 1 has no straight part left, so it acts as a sphere of radius 1 and its top is at 1,
    // not at 0.5.
    const ClosestPointCase cases[] = {
        {"box, inside", BoxShape{{2, 2, 2}}, {}, {}, {0.3f, -0.2f, 0.9f}, {0.3f, -0.2f, 0.9f}},
        {"box, on the surface", BoxShape{{2, 2, 2}}, {}, {}, {1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}},
        {"box, off a face", BoxShape{{2, 2, 2}}, {}, {}, {5.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}},
        {"box, off a corner", BoxShape{{2, 2, 2}}, {}, {}, {3.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 1.0f}},
        {"box turned 45 degrees, off its edge",
         BoxShape{{2, 2, 2}},
         {},
         {{}, eighthTurnY},
         {5.0f, 0.0f, 0.0f},
         {1.41421356f, 0.0f, 0.0f}},
        {"box with a centre offset on a moved owner",
         BoxShape{{2, 2, 2}},
         {0, 1, 0},
         {{10, 0, 0}, {}},
         {10.0f, 5.0f, 0.0f},
         {10.0f, 2.0f, 0.0f}},
        {"sphere, inside", SphereShape{1.0f}, {}, {}, {0.2f, 0.3f, 0.1f}, {0.2f, 0.3f, 0.1f}},
        {"sphere, outside", SphereShape{1.0f}, {}, {}, {0.0f, 3.0f, 4.0f}, {0.0f, 0.6f, 0.8f}},
        {"capsule, inside near a cap",
         CapsuleShape{0.5f, 2.0f},
         {},
         {},
         {0.0f, 0.7f, 0.1f},
         {0.0f, 0.7f, 0.1f}},
        {"capsule, off the side", CapsuleShape{0.5f, 2.0f}, {}, {}, {3.0f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}},
        {"capsule, off the cap", CapsuleShape{0.5f, 2.0f}, {}, {}, {0.0f, 4.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {"capsule along X, off its end",
         CapsuleShape{0.5f, 3.0f, ShapeAxis::X},
         {},
         {},
         {4.0f, 0.0f, 0.0f},
         {1.5f, 0.0f, 0.0f}},
        {"capsule along X, off its side",
         CapsuleShape{0.5f, 3.0f, ShapeAxis::X},
         {},
         {},
         {0.0f, 2.0f, 0.0f},
         {0.0f, 0.5f, 0.0f}},
        {"capsule along Z turned to X",
         CapsuleShape{0.5f, 3.0f, ShapeAxis::Z},
         {},
         {{}, quarterTurnY},
         {4.0f, 0.0f, 0.0f},
         {1.5f, 0.0f, 0.0f}},
        {"capsule shorter than its width is a sphere",
         CapsuleShape{1.0f, 1.0f},
         {},
         {},
         {0.0f, 3.0f, 0.0f},
         {0.0f, 1.0f, 0.0f}},
    };
    PhysicsWorld world;
    for (const ClosestPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColliderDesc desc;
        desc.shape = c.shape;
        desc.center = c.center;
        desc.pose = c.pose;
        // The colliders pile up in one world and overlap, which does no harm because each query
        // names its collider by id.
        const ColliderId collider = world.CreateCollider(desc);
        ExpectNear(world.ClosestPoint(collider, c.query), c.expected);
    }
}

TEST(ClosestPoint, FollowsAReshapedCollider) {
    PhysicsWorld world;
    ColliderDesc desc;
    desc.shape = SphereShape{1.0f};
    const ColliderId collider = world.CreateCollider(desc);
    // Replaces the centre as well as the shape. The new box is centred at z = 1 and reaches 2
    // further, so its far face is at z = 3.
    world.SetShape(collider, BoxShape{{4, 4, 4}}, {0.0f, 0.0f, 1.0f});
    ExpectNear(world.ClosestPoint(collider, {0.0f, 0.0f, 10.0f}), {0.0f, 0.0f, 3.0f});
    EXPECT_EQ(world.WorldBounds(collider).extents, Vector3(2.0f, 2.0f, 2.0f));
}

TEST(ShapeWorldBounds, EncloseTurnedShapesTightly) {
    const Pose eighthTurnY{{1, 2, 3}, Quaternion::AngleAxis(45.0f, Vector3::up)};
    const Bounds box = ShapeWorldBounds(BoxShape{{2, 2, 2}}, eighthTurnY);
    ExpectNear(box.center, {1, 2, 3});
    // Extents are half sizes. Turned by 45 degrees, the half size of 1 grows to 0.7071 + 0.7071 =
    // 1.4142 along x and z, while y stays 1 because the turn is about the vertical.
    ExpectNear(box.extents, {1.41421356f, 1.0f, 1.41421356f});
    const Bounds capsule = ShapeWorldBounds(CapsuleShape{0.5f, 3.0f, ShapeAxis::X}, {});
    ExpectNear(capsule.extents, {1.5f, 0.5f, 0.5f});
}

struct RayCase {
    std::string name;
    ColliderShape shape;
    Pose pose;
    Ray ray;
    // No value means that the ray should miss, and the normal is then not looked at.
    std::optional<float> distance;
    Vector3 normal;
};

TEST(IntersectRayWithShape, EntersEachShapeAtItsSurface) {
    const Pose eighthTurnY{{}, Quaternion::AngleAxis(45.0f, Vector3::up)};
    // A ray counts only where it enters a shape, so one starting inside the capsule or already
    // past the sphere gives no hit. For the turned box, the edge is at x = -1.414 for z = 0 and
    // the face recedes by as much as z grows. At z = 0.3 it is met at x = -1.114, which is 3.886
    // from the start at x = -5.
    const RayCase cases[] = {
        {"sphere, head on", SphereShape{1.0f}, {}, Ray({0, 0, -5}, Vector3::forward), 4.0f, Vector3::back},
        {"sphere, passing by", SphereShape{1.0f}, {}, Ray({0, 1.5f, -5}, Vector3::forward), std::nullopt, {}},
        {"sphere, behind the origin",
         SphereShape{1.0f},
         {},
         Ray({0, 0, 5}, Vector3::forward),
         std::nullopt,
         {}},
        {"box turned 45 degrees, onto a slanted face", BoxShape{{2, 2, 2}}, eighthTurnY,
         Ray({-5, 0, 0.3f}, Vector3::right), 5.0f - (1.41421356f - 0.3f),
         Vector3(-0.70710678f, 0, 0.70710678f)},
        {"capsule, onto its side",
         CapsuleShape{0.5f, 2.0f},
         {},
         Ray({-5, 0.3f, 0}, Vector3::right),
         4.5f,
         Vector3::left},
        {"capsule, onto its cap",
         CapsuleShape{0.5f, 2.0f},
         {},
         Ray({0, 5, 0}, Vector3::down),
         4.0f,
         Vector3::up},
        {"capsule, past its cap",
         CapsuleShape{0.5f, 2.0f},
         {},
         Ray({-5, 1.2f, 0}, Vector3::right),
         std::nullopt,
         {}},
        {"capsule, from inside",
         CapsuleShape{0.5f, 2.0f},
         {},
         Ray({0, 0, 0}, Vector3::right),
         std::nullopt,
         {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ShapeRayHit> hit = IntersectRayWithShape(c.shape, c.pose, c.ray, 100.0f);
        // Stops the case on a mismatch, so the expected distance is read below only when there is
        // one.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *c.distance, 1e-5f);
            ExpectNear(hit->normal, c.normal);
        }
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks ray casts and sphere overlaps asked of PhysicsWorld directly, without game objects. The
 * RaycastScene tests share a row of five boxes along +Z that differ in layer, trigger flag and
 * enabled flag, so the box a ray reports tells which filter was applied. The other tests build
 * their own world, some of them to show that a query sees a moving body where the last step left
 * it and not where it was or was expected. Limits count as hits: a ray that ends on a face and a
 * sphere that just touches one both find the box.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using physics_test::StaticBox;

// Infinity as the maximum distance leaves a ray without an end.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Unit boxes along +Z from the origin, nearest first: a disabled one, one on the ignore-ray-cast layer,
// a trigger, one on layer 5 and a plain one; their near faces are 1.5, 3.5, 5.5, 7.5 and 9.5 away.
class RaycastScene : public ::testing::Test {
protected:
    void SetUp() override {
        disabled = Add(2.0f, 0, false, false);
        ignored = Add(4.0f, LayerMask::kIgnoreRaycastLayer, false, true);
        trigger = Add(6.0f, 0, true, true);
        layerFive = Add(8.0f, 5, false, true);
        plain = Add(10.0f, 0, false, true);
    }

    // The z given is the box's centre; with unit boxes the near face is half a unit closer. Layer
    // and flags go in with the description, so the box has them from its creation.
    ColliderId Add(float z, int layer, bool isTrigger, bool enabled) {
        ColliderDesc desc = StaticBox({0.0f, 0.0f, z}, Vector3::one);
        desc.layer = layer;
        desc.isTrigger = isTrigger;
        desc.enabled = enabled;
        return world.CreateCollider(desc);
    }

    PhysicsWorld world;
    ColliderId disabled;
    ColliderId ignored;
    ColliderId trigger;
    ColliderId layerFive;
    ColliderId plain;
    const Ray forward{Vector3::zero, Vector3::forward};
};

TEST_F(RaycastScene, MasksSelectTheNearestColliderOnTheirLayers) {
    // An empty expected value means that the ray must hit nothing.
    struct Case {
        std::string name;
        LayerMask mask;
        float maxDistance;
        std::optional<ColliderId> expected;
    };
    // The disabled box is nearest but is never the answer, whatever the mask. Inverting layer 0
    // drops the trigger and the plain box and leaves the one at 4 in front; taking out layer 2 as
    // well drops that one too, so the box on layer 5 is next. The last two cases lie on either
    // side of the face at 3.5.
    const Case cases[] = {
        {"all layers skip only the disabled collider", LayerMask::All(), kUnlimited, ignored},
        {"default layers skip ignore-ray-cast and hit the trigger", LayerMask::DefaultRaycastLayers(),
         kUnlimited, trigger},
        {"a mask hits only its own layers", LayerMask::FromLayer(5), kUnlimited, layerFive},
        {"an inverted mask hits every other layer", ~LayerMask::FromLayer(0), kUnlimited, ignored},
        {"an inverted pair of layers", ~(LayerMask::FromLayer(0) | LayerMask::FromLayer(2)), kUnlimited,
         layerFive},
        {"the empty mask hits nothing", LayerMask::None(), kUnlimited, std::nullopt},
        {"a ray ending before the face misses", LayerMask::All(), 3.4f, std::nullopt},
        {"a ray ending on the face hits", LayerMask::All(), 3.5f, ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RaycastHit> hit = world.Raycast(forward, c.maxDistance, c.mask);
        // Both sides must agree on hit or miss before the optionals are read below.
        ASSERT_EQ(hit.has_value(), c.expected.has_value());
        if (hit) {
            EXPECT_EQ(hit->collider, *c.expected);
        }
    }
}

TEST_F(RaycastScene, HitReportsPointNormalDistanceAndOwner) {
    // Only the address matters: the world hands back the pointer it was given.
    int owner = 0;
    world.SetOwner(layerFive, &owner);
    // The mask lets the ray pass the two enabled boxes in front. The face is at 8 - 0.5 = 7.5, and
    // its normal points back towards the ray's origin.
    const std::optional<RaycastHit> hit = world.Raycast(forward, kUnlimited, LayerMask::FromLayer(5));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 7.5f);
    EXPECT_EQ(hit->point, Vector3(0.0f, 0.0f, 7.5f));
    EXPECT_EQ(hit->normal, Vector3::back);
    EXPECT_EQ(hit->owner, &owner);
}

TEST_F(RaycastScene, UnlimitedRayFromFarAwayStillHits) {
    // Called without distance or mask, so this covers the defaults too: the box at 4 is skipped
    // and the trigger is hit. Its face at 5.5 is 5005.5 away; near that size floats are about
    // 0.0005 apart, hence the wider tolerance.
    const std::optional<RaycastHit> hit = world.Raycast(Ray({0.0f, 0.0f, -5000.0f}, Vector3::forward));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);
    EXPECT_NEAR(hit->distance, 5005.5f, 1e-2f);
}

TEST_F(RaycastScene, RayStartingInsideAColliderSeesPastIt) {
    // The ray starts at the centre of the box that spans 3.5 to 4.5. That box is not reported
    // although the mask allows it, and the next face is 5.5 - 4 = 1.5 ahead.
    const std::optional<RaycastHit> hit =
        world.Raycast(Ray({0.0f, 0.0f, 4.0f}, Vector3::forward), kUnlimited, LayerMask::All());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
}

TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirst) {
    const std::vector<RaycastHit> hits = world.RaycastAll(forward, kUnlimited, LayerMask::All());
    // Four of the five boxes, since the disabled one is left out. An assert, because the elements
    // are read by index next.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, ignored);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[2].collider, layerFive);
    EXPECT_EQ(hits[3].collider, plain);
}

TEST_F(RaycastScene, EnablingAndMovingChangeWhatIsHitAtOnce) {
    world.SetEnabled(disabled, true);
    EXPECT_EQ(world.Raycast(forward, kUnlimited, LayerMask::All())->collider, disabled);
    // Lifted out of the ray's way, the box must be gone from its old place and found at its new
    // one, with no step in between.
    world.SetPose(disabled, {{0.0f, 50.0f, 2.0f}, Quaternion::identity});
    EXPECT_EQ(world.Raycast(forward, kUnlimited, LayerMask::All())->collider, ignored);
    EXPECT_EQ(world.Raycast(Ray({0.0f, 50.0f, 0.0f}, Vector3::forward))->collider, disabled);
}

TEST(Raycast, SeesADynamicBodyWhereTheLastStepLeftIt) {
    PhysicsWorld world;
    ColliderDesc desc = physics_test::DynamicSphere(Vector3::zero, 0.25f);
    desc.useGravity = false;
    const ColliderId ball = world.CreateCollider(desc);
    world.SetVelocity(ball, {10.0f, 0.0f, 0.0f});
    // Ten steps of 0.02 s at 10 m/s carry the ball 2 m. The ray drops from 5 to the top of the
    // ball at 0.25, a distance of 4.75; the last check finds nothing left at the start.
    physics_test::StepFor(world, 10);
    const Ray down({2.0f, 5.0f, 0.0f}, Vector3::down);
    const std::optional<RaycastHit> hit = world.Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball);
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
    EXPECT_FALSE(world.Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::down)));
}

// Knocked from rest, the body ends the step far from where Bullet expected it to be.
TEST(Raycast, SeesABodyKnockedInTheLastStepWhereItEnded) {
    PhysicsWorld world;
    ColliderDesc targetDesc = physics_test::DynamicSphere(Vector3::zero, 0.25f);
    targetDesc.useGravity = false;
    const ColliderId target = world.CreateCollider(targetDesc);
    // The centres are 0.5 apart and the radii 0.25 each, so the two spheres touch and the blow
    // falls within the single step.
    ColliderDesc strikerDesc = physics_test::DynamicSphere({-0.5f, 0.0f, 0.0f}, 0.25f);
    strikerDesc.useGravity = false;
    const ColliderId striker = world.CreateCollider(strikerDesc);
    world.SetVelocity(striker, {60.0f, 0.0f, 0.0f});

    world.Step(physics_test::kStep);

    const float ended = world.GetPose(target).position.x;
    // Past 0.55 the ball has moved by more than its own diameter of 0.5, so its old and new places
    // do not overlap and a query on old bounds could not find it by chance.
    ASSERT_GT(ended, 0.55f);
    const std::optional<RaycastHit> hit = world.Raycast(Ray({ended, 5.0f, 0.0f}, Vector3::down));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_EQ(world.OverlapSphere({ended, 0.0f, 0.0f}, 0.1f), std::vector<ColliderId>{target});
}

TEST(Raycast, EmptyWorldAndDegenerateRaysHitNothing) {
    PhysicsWorld world;
    EXPECT_FALSE(world.Raycast(Ray(Vector3::zero, Vector3::forward)));
    world.CreateCollider(StaticBox(Vector3::zero, Vector3::one));
    // A ray without a direction and a ray of zero length must both report a miss, not fail, even
    // with a box in the world.
    EXPECT_FALSE(world.Raycast(Ray({0.0f, 0.0f, -5.0f}, Vector3::zero)));
    EXPECT_FALSE(world.Raycast(Ray({0.0f, 0.0f, -5.0f}, Vector3::forward), 0.0f));
}

TEST(OverlapSphere, FindsCollidersWhoseShapeIsWithinTheRadius) {
    PhysicsWorld world;
    const ColliderId near = world.CreateCollider(StaticBox({2.0f, 0.0f, 0.0f}, Vector3::one));
    // The near faces of the boxes are 1.5, 3.5 and, along y, 1.5 from the origin. A radius of 1.5
    // therefore just touches the first and the third, 3.5 reaches the second, and 1.4 finds none.
    ColliderDesc far = StaticBox({4.0f, 0.0f, 0.0f}, Vector3::one);
    const ColliderId farId = world.CreateCollider(far);
    ColliderDesc otherLayer = StaticBox({0.0f, 2.0f, 0.0f}, Vector3::one);
    otherLayer.layer = 7;
    const ColliderId layered = world.CreateCollider(otherLayer);

    EXPECT_EQ(world.OverlapSphere(Vector3::zero, 1.5f), (std::vector<ColliderId>{near, layered}));
    // The same sphere with layer 7 masked out, which leaves only the first box.
    EXPECT_EQ(world.OverlapSphere(Vector3::zero, 1.5f, ~LayerMask::FromLayer(7)),
              std::vector<ColliderId>{near});
    EXPECT_EQ(world.OverlapSphere(Vector3::zero, 3.5f, LayerMask::FromLayer(0)),
              (std::vector<ColliderId>{near, farId}));
    EXPECT_TRUE(world.OverlapSphere(Vector3::zero, 1.4f, LayerMask::FromLayer(0)).empty());
}

}  // namespace
}  // namespace engine

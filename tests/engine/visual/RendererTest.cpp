/*
 * Checks the world bounds of rendered shapes and how blend shapes deform them. Parameterised cases
 * place single primitives, a two-part model tests that the bounds enclose both parts, and a gauge
 * with one blend shape tests weights and errors. Expected boxes are worked out by hand from
 * position, rotation and scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "tests/engine/visual/VisualFixture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using testing::VisualFixture;

// Compares with a tolerance, since rotations leave rounding errors, and uses EXPECT so that one
// run shows every side that is off.
void ExpectBounds(const Bounds& bounds, Vector3 min, Vector3 max) {
    EXPECT_NEAR(bounds.Min().x, min.x, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, min.y, 1e-4f);
    EXPECT_NEAR(bounds.Min().z, min.z, 1e-4f);
    EXPECT_NEAR(bounds.Max().x, max.x, 1e-4f);
    EXPECT_NEAR(bounds.Max().y, max.y, 1e-4f);
    EXPECT_NEAR(bounds.Max().z, max.z, 1e-4f);
}

// Euler angles are in degrees; min and max are the expected corners in world space.
struct BoundsCase {
    PrimitiveShape shape;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    Vector3 min;
    Vector3 max;
};

// VisualFixture is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrimitiveBoundsTest : public VisualFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(PrimitiveBoundsTest, WorldBoundsFollowTheTransform) {
    const BoundsCase& c = GetParam();
    GameObject& object = Object("Shape");
    object.GetTransform().SetPosition(c.position);
    object.GetTransform().SetEulerAngles(c.euler);
    object.GetTransform().SetLocalScale(c.scale);
    ExpectBounds(object.AddComponent<MeshRenderer>(c.shape).WorldBounds(), c.min, c.max);
}

// At scale 1 the box is 1 wide, capsule and cylinder are 2 high with radius 0.5, and the plane is
// 10 x 10 and flat. Turning the capsule 90 degrees about z lays its length along x. The box turned
// 45 degrees about y reaches half its diagonal, 0.5 times the square root of 2, or 0.70711.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveBoundsTest,
    ::testing::Values(
        BoundsCase{PrimitiveShape::Box, {1, 2, 3}, {}, {1, 1, 1}, {0.5f, 1.5f, 2.5f}, {1.5f, 2.5f, 3.5f}},
        BoundsCase{PrimitiveShape::Capsule, {}, {0, 0, 90}, {1, 1, 1}, {-1, -0.5f, -0.5f}, {1, 0.5f, 0.5f}},
        BoundsCase{PrimitiveShape::Cylinder, {}, {}, {2, 1, 2}, {-1, -1, -1}, {1, 1, 1}},
        BoundsCase{
            PrimitiveShape::Plane, {0, -1, 0}, {}, {0.5f, 1, 0.5f}, {-2.5f, -1, -2.5f}, {2.5f, -1, 2.5f}},
        BoundsCase{PrimitiveShape::Box,
                   {},
                   {0, 45, 0},
                   {1, 1, 1},
                   {-0.70711f, -0.5f, -0.70711f},
                   {0.70711f, 0.5f, 0.70711f}}));

class ModelRendererTest : public VisualFixture {};

TEST_F(ModelRendererTest, AModelsBoundsHoldEveryPart) {
    const auto tank = std::make_shared<const Model>(
        "Tank",
        std::vector<ModelPart>{
            {PrimitiveShape::Box, {0, 0.5f, 0}, {}, {3, 1, 5}, 0},
            {PrimitiveShape::Cylinder, {0, 1.25f, 2}, Quaternion::Euler(90, 0, 0), {0.2f, 1.5f, 0.2f}, 1}});
    GameObject& object = Object("Tank");
    object.GetTransform().SetPosition({10, 0, 0});
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetModel(tank);
    EXPECT_EQ(renderer.Shape(), PrimitiveShape::Model);
    // The hull spans x -1.5 to 1.5, y 0 to 1 and z -2.5 to 2.5. The barrel, turned to lie along z,
    // has radius 0.1 and half length 1.5, so it reaches y 1.35 and z 3.5. The object's position
    // then adds 10 to x.
    ExpectBounds(renderer.WorldBounds(), {8.5f, 0, -2.5f}, {11.5f, 1.35f, 3.5f});
}

TEST(ModelParts, AModelNeedsPrimitiveParts) {
    EXPECT_THROW(Model("Empty", {}), std::invalid_argument);
    // A part may not itself be a model, so models never nest.
    EXPECT_THROW(Model("Nested", {{PrimitiveShape::Model, {}, {}, {1, 1, 1}, 0}}), std::invalid_argument);
}

class BlendShapeTest : public VisualFixture {
protected:
    // At full weight Fill scales y by 3 and shifts the shape up by 1.
    SkinnedMeshRenderer& gauge = Object("Gauge").AddComponent<SkinnedMeshRenderer>(
        PrimitiveShape::Box, std::vector<BlendShape>{{"Fill", {1, 3, 1}, {0, 1, 0}}});
};

TEST_F(BlendShapeTest, WeightsStayWithinZeroToHundredAndDeformTheShape) {
    gauge.SetBlendShapeWeight(0, 100.5f);
    EXPECT_FLOAT_EQ(gauge.GetBlendShapeWeight(0), 100.0f);
    gauge.SetBlendShapeWeight(0, -3.0f);
    EXPECT_FLOAT_EQ(gauge.GetBlendShapeWeight(0), 0.0f);
    gauge.SetBlendShapeWeight(0, 50.0f);
    // Weight 50 is halfway: y scale goes from 1 to 3 and gives 2, and the offset from 0 to 1 gives
    // 0.5.
    EXPECT_EQ(gauge.BlendedScale(), Vector3(1, 2, 1));
    EXPECT_EQ(gauge.BlendedOffset(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(gauge.BlendShapeIndex("Fill"), 0u);
}

TEST_F(BlendShapeTest, AMissingBlendShapeIsAnErrorNamingTheObject) {
    try {
        // The weight is in range, so only the index can be refused: with one blend shape, 0 is the
        // sole valid index.
        gauge.SetBlendShapeWeight(1, 10.0f);
        FAIL() << "accepted blend shape 1";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), HasSubstr("'Gauge': blend shape 1 does not exist (it has 1)"));
    }
}

}  // namespace
}  // namespace engine

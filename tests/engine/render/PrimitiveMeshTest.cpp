/*
 * Builds the mesh of each primitive shape and checks the geometry that drawing relies on: its
 * extent, its triangle indices and its normals. The same three checks run for each of the five
 * shapes through the parameterised suite, and a model is expected to be refused by the builder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine::testing {
namespace {

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveShape> {};

// The enum value is the index, so the names must keep the enum's order, and a shape added to the
// suite needs a name here.
std::string ShapeName(const ::testing::TestParamInfo<PrimitiveShape>& info) {
    constexpr const char* names[] = {"box", "sphere", "capsule", "cylinder", "plane"};
    return names[static_cast<int>(info.param)];
}

Bounds VertexBounds(const MeshData& mesh) {
    // Starts as a point at the first vertex. Starting at the origin would count the origin as part
    // of the mesh; an empty mesh must not be passed, as front() needs an element.
    Bounds bounds(mesh.vertices.front().position, Vector3::zero);
    for (const MeshVertex& vertex : mesh.vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

// The drawn shape and the bounds the engine culls and collides with must agree.
TEST_P(PrimitiveMeshTest, FillsExactlyThePrimitiveBounds) {
    const MeshData mesh = BuildPrimitiveMesh(GetParam());
    const Bounds expected = PrimitiveBounds(GetParam());
    const Bounds actual = VertexBounds(mesh);
    // Comparing both corners catches a mesh that is too small as well as one that is too large.
    EXPECT_NEAR(Vector3::Distance(actual.Min(), expected.Min()), 0.0f, 1e-5f) << actual;
    EXPECT_NEAR(Vector3::Distance(actual.Max(), expected.Max()), 0.0f, 1e-5f) << actual;
}

TEST_P(PrimitiveMeshTest, TrianglesIndexItsVertices) {
    const MeshData mesh = BuildPrimitiveMesh(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    // The assertion stops at the first bad index, which avoids one failure message for each index.
    for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
}

// Every primitive is convex about its centre (the plane is flat through it), so an outward normal never
// points back towards the centre; lighting depends on it.
TEST_P(PrimitiveMeshTest, NormalsAreUnitAndPointOutwards) {
    // The loop keeps the whole temporary mesh alive, because it binds to a data member of it.
    for (const MeshVertex& vertex : BuildPrimitiveMesh(GetParam()).vertices) {
        ASSERT_NEAR(vertex.normal.Magnitude(), 1.0f, 1e-5f) << vertex.position;
        // The plane's vertices lie at right angles to its normal, so their dot product is zero and
        // the check for a positive value below would fail.
        if (GetParam() == PrimitiveShape::Plane) {
            ASSERT_EQ(vertex.normal, Vector3::up);
        } else {
            ASSERT_GT(Vector3::Dot(vertex.normal, vertex.position), 0.0f) << vertex.position;
        }
    }
}

// Model is left out because the builder throws for it.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveShape::Box, PrimitiveShape::Sphere,
                                           PrimitiveShape::Capsule, PrimitiveShape::Cylinder,
                                           PrimitiveShape::Plane),
                         ShapeName);

TEST(PrimitiveMeshErrorTest, AModelIsNotAPrimitive) {
    EXPECT_THROW(BuildPrimitiveMesh(PrimitiveShape::Model), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing

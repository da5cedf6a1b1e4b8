/*
 * Checks matrix storage, transforms, inversion and projection. Results are compared with an
 * independent route to the same answer: a quaternion applied directly, a product of simpler
 * matrices, or corner points whose image is known. Vectors and rotations go through the shared
 * tolerance matchers, and whole matrices through a local helper that compares cell by cell. The
 * projection tests fix the conventions that rendering code relies on: the view looks along +Z, and
 * depth runs from -1 at the near plane to 1 at the far plane.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using engine::testing::IsNear;
using engine::testing::IsRotation;

// The checks do not stop at the first mismatch, so one run reports each bad cell together with the
// whole matrix.
void ExpectNearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_NEAR(actual(row, col), expected(row, col), tolerance)
                << "at (" << row << ", " << col << ")\n"
                << actual;
        }
    }
}

// Does the perspective divide by hand, so the tests can hold MultiplyPoint against it. The point
// must not give w = 0, as one at depth 0 does under a perspective projection.
Vector3 ToNdc(const Matrix4x4& projection, Vector3 viewPoint) {
    const Vector4 clip = projection * Vector4{viewPoint, 1.0f};
    return clip.XYZ() / clip.w;
}

TEST(Matrix4x4Layout, StorageIsColumnMajorAndCallIndexesRowThenColumn) {
    Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_FLOAT_EQ(m(0, 3), 1.0f);
    EXPECT_FLOAT_EQ(m(1, 3), 2.0f);
    EXPECT_FLOAT_EQ(m(2, 3), 3.0f);
    // The flat index is column * 4 + row, so row 0 of column 3 is element 12. The write to (3, 0)
    // below lands in element 3 for the same reason.
    EXPECT_FLOAT_EQ(m.Data()[12], 1.0f);
    EXPECT_FLOAT_EQ(m.Data()[13], 2.0f);
    EXPECT_FLOAT_EQ(m.Data()[14], 3.0f);
    EXPECT_EQ(m.GetColumn(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
    EXPECT_EQ(m.GetRow(0), (Vector4{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(m.GetPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    m(3, 0) = 7.0f;
    EXPECT_FLOAT_EQ(m.Data()[3], 7.0f);
    EXPECT_FLOAT_EQ(m.Transpose()(0, 3), 7.0f);
    // A default matrix is all zeros, not the identity, so it must be filled before it can
    // transform anything.
    EXPECT_EQ(Matrix4x4{}, Matrix4x4::zero);
}

TEST(Matrix4x4Transform, TrsScalesThenRotatesThenMoves) {
    const Vector3 position{5.0f, -1.0f, 2.0f};
    const Quaternion rotation = Quaternion::Euler(30.0f, 60.0f, -15.0f);
    const Vector3 scale{2.0f, 0.5f, 3.0f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    for (const Vector3& point : {Vector3::zero, Vector3::one, Vector3{-4.0f, 2.0f, 7.0f}}) {
        EXPECT_THAT(trs.MultiplyPoint3x4(point),
                    IsNear(position + rotation * Vector3::Scale(scale, point), 1e-4f));
        EXPECT_THAT(trs.MultiplyPoint(point), IsNear(trs.MultiplyPoint3x4(point), 1e-4f));
        EXPECT_THAT(trs.MultiplyVector(point), IsNear(rotation * Vector3::Scale(scale, point), 1e-4f));
    }
    // The rightmost factor acts first, so this order scales, then rotates, then moves. Swapping
    // factors would also scale or turn the translation.
    ExpectNearMatrix(
        trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale), 1e-5f);
    EXPECT_THAT(trs.Rotation(), IsRotation(rotation));
    EXPECT_THAT(trs.LossyScale(), IsNear(scale, 1e-5f));
    EXPECT_EQ(trs.GetPosition(), position);
}

TEST(Matrix4x4Transform, RotateMatchesTheQuaternionOnEveryAxis) {
    const Quaternion rotations[] = {
        Quaternion::Euler(90.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f),
        Quaternion::Euler(0.0f, 0.0f, 90.0f), Quaternion::Euler(-40.0f, 170.0f, 75.0f)};
    for (const Quaternion& rotation : rotations) {
        for (const Vector3& v : {Vector3::right, Vector3::up, Vector3::forward}) {
            EXPECT_THAT(Matrix4x4::Rotate(rotation).MultiplyVector(v), IsNear(rotation * v)) << rotation << v;
        }
    }
}

TEST(Matrix4x4Inverse, UndoesInvertibleMatricesAndZeroesSingularOnes) {
    const Matrix4x4 general{{2.0f, 1.0f, 0.0f, 1.0f},
                            {0.5f, 3.0f, 1.0f, 0.0f},
                            {1.0f, 0.0f, 4.0f, 2.0f},
                            {0.0f, 2.0f, 1.0f, 5.0f}};
    const Matrix4x4 cases[] = {
        Matrix4x4::identity,
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 2.0f, 0.5f}),
        Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 1000.0f),
        Matrix4x4::Orthographic(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 50.0f), general};
    for (const Matrix4x4& m : cases) {
        // Multiplying on both sides catches an inverse that is wrong in only one order.
        ExpectNearMatrix(m * m.Inverse(), Matrix4x4::identity, 1e-4f);
        ExpectNearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::identity, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
    // The determinant is 1 * 0 * 1 = 0, so no inverse exists. Callers get the zero matrix and can
    // test for it.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Projection, PerspectiveLooksDownPlusZIntoOpenGlClipSpace) {
    const float near = 0.5f;
    const float far = 200.0f;
    const float aspect = 16.0f / 9.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, aspect, near, far);
    // Half of the 60 degree vertical field of view. At depth 10 the top edge lies at 10 * tan(30)
    // = 5.77, which must land on y = 1.
    const float halfHeight = std::tan(30.0f * Mathf::Deg2Rad);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // The two edge cases borrow z from the axis point at the same depth, because depth after the
    // divide does not depend on x or y.
    const Case cases[] = {
        {{0.0f, 0.0f, near}, {0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, far}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, halfHeight * 10.0f, 10.0f}, {0.0f, 1.0f, ToNdc(projection, {0.0f, 0.0f, 10.0f}).z}},
        {{-halfHeight * aspect * 10.0f, 0.0f, 10.0f},
         {-1.0f, 0.0f, ToNdc(projection, {0.0f, 0.0f, 10.0f}).z}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ToNdc(projection, c.view), IsNear(c.ndc, 1e-4f)) << "view " << c.view;
        EXPECT_THAT(projection.MultiplyPoint(c.view), IsNear(c.ndc, 1e-4f)) << "view " << c.view;
    }
    EXPECT_GT(ToNdc(projection, {1.0f, 0.0f, 10.0f}).x, 0.0f) << "right stays right";
    EXPECT_GT(ToNdc(projection, {0.0f, 1.0f, 10.0f}).y, 0.0f) << "up stays up";
    EXPECT_LT(ToNdc(projection, {0.0f, 0.0f, 10.0f}).z, ToNdc(projection, {0.0f, 0.0f, 20.0f}).z)
        << "depth grows with distance";
    // The sign of w tells front from back; after the divide that information would be lost.
    EXPECT_LT((projection * Vector4{0.0f, 0.0f, -5.0f, 1.0f}).w, 0.0f) << "behind the camera";
}

TEST(Matrix4x4Projection, OrthographicMapsTheBoxOntoTheCube) {
    const Matrix4x4 projection = Matrix4x4::Orthographic(-4.0f, 8.0f, -3.0f, 3.0f, 1.0f, 11.0f);
    EXPECT_THAT(projection.MultiplyPoint({-4.0f, -3.0f, 1.0f}), IsNear({-1.0f, -1.0f, -1.0f}));
    EXPECT_THAT(projection.MultiplyPoint({8.0f, 3.0f, 11.0f}), IsNear({1.0f, 1.0f, 1.0f}));
    // The box is off centre on purpose: its middle is (-4 + 8) / 2 = 2 in x and (1 + 11) / 2 = 6
    // in z, so wrong translation terms show up here.
    EXPECT_THAT(projection.MultiplyPoint({2.0f, 0.0f, 6.0f}), IsNear(Vector3::zero));
}

}  // namespace
}  // namespace engine

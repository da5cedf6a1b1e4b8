/*
 * Builds, combines and inverts 4x4 transforms held as four columns. Wherever a matrix is written
 * as a braced list, each group is a column, so the text reads as the transpose of the usual
 * notation. Products, TRS and Rotation all work on whole columns, while the determinant and the
 * inverse share one set of 2x2 minors.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>

namespace engine {

// Normalising the first three columns strips the scale, leaving the unit axes that FromAxes
// expects. Magnitudes carry no sign, so a mirrored axis is not undone here.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::FromAxes(GetColumn(0).XYZ().Normalized(), GetColumn(1).XYZ().Normalized(),
                                GetColumn(2).XYZ().Normalized());
}

Vector3 Matrix4x4::LossyScale() const {
    return {GetColumn(0).XYZ().Magnitude(), GetColumn(1).XYZ().Magnitude(), GetColumn(2).XYZ().Magnitude()};
}

// Scaling each rotation column gives Rotate * Scale without a full matrix product, and the
// position goes in as the fourth column.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Matrix4x4 r = Rotate(rotation);
    return {r.GetColumn(0) * scale.x, r.GetColumn(1) * scale.y, r.GetColumn(2) * scale.z, {position, 1.0f}};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The terms below hold only for a unit quaternion. A near-zero one normalises to the identity
    // and so gives the identity matrix.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is where an axis lands. For 90 degrees about up, y = w = 0.7071, so the first
    // column is (0, 0, -1) and the third is (1, 0, 0): forward turns to right.
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    const float focal = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = farPlane - nearPlane;
    // Starts from all zeros, not the identity, so that entry (3, 3) stays 0 and clip w is view z
    // alone.
    Matrix4x4 m;
    m(0, 0) = focal / aspect;
    m(1, 1) = focal;
    // With near 1 and far 3 this is 2 and the next entry is -3. View z = 1 gives -1 / 1 = -1, and
    // z = 3 gives 3 / 3 = 1.
    m(2, 2) = (farPlane + nearPlane) / depth;
    m(2, 3) = -2.0f * farPlane * nearPlane / depth;
    m(3, 2) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    // The identity's bottom row keeps w at 1, so no perspective divide takes effect.
    Matrix4x4 m = identity;
    // Maps left to -1 and right to 1: for 0 and 4 the scale is 0.5 and the offset -1. The other
    // two axes work alike.
    m(0, 0) = 2.0f / (right - left);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 2) = 2.0f / (farPlane - nearPlane);
    m(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return m;
}

namespace {

// 2x2 minors of the top two and bottom two rows; the determinant and the inverse share them.
struct Minors {
    float top[6];
    float bottom[6];
};

// Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23. DeterminantFrom and
// Inverse index by that order, so it must not change alone.
Minors ComputeMinors(const Matrix4x4& a) {
    return {{a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
             a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
             a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)},
            {a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
             a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
             a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)}};
}

float DeterminantFrom(const Minors& m) {
    const float* s = m.top;
    const float* c = m.bottom;
    // Each top minor meets the bottom minor of the two remaining columns, which is why the indices
    // of a pair add up to 5.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

}  // namespace

float Matrix4x4::Determinant() const {
    return DeterminantFrom(ComputeMinors(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors minors = ComputeMinors(*this);
    const float det = DeterminantFrom(minors);
    // Only an exact zero counts as singular. A uniform scale of 0.001 has a determinant near 1e-9
    // and must still invert, which a tolerance would prevent.
    if (det == 0.0f || !std::isfinite(det)) {
        return zero;
    }
    const float* s = minors.top;
    const float* c = minors.bottom;
    const Matrix4x4& a = *this;
    const float k = 1.0f / det;
    Matrix4x4 r;
    // Adjugate divided by the determinant: the first two result columns use the bottom minors, the
    // last two the top ones.
    r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    // The constructor takes columns, so passing the rows transposes.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 h = *this * Vector4{point, 1.0f};
    return h.w == 0.0f ? h.XYZ() : h.XYZ() / h.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Each result column is a applied to that column of b, so the product applies b first.
    return {a * b.GetColumn(0), a * b.GetColumn(1), a * b.GetColumn(2), a * b.GetColumn(3)};
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        out << (row == 0 ? "[" : " ") << m(row, 0) << ' ' << m(row, 1) << ' ' << m(row, 2) << ' ' << m(row, 3)
            << (row == 3 ? "]" : "\n");
    }
    return out;
}

}  // namespace engine

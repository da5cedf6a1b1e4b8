#pragma once

// A 4x4 transform matrix for column vectors (p' = M * p), stored column-major so it uploads to OpenGL
// as is: operator()(row, col) is the entry at that row and column, stored at Data()[col * 4 + row].
//
// Clip space of Perspective and Orthographic: view space is left-handed and looks down +Z (x right,
// y up); clip x, y, z each map to [-1, 1] after the divide by w like OpenGL, with z = -1 at near and
// +1 at far, and clip w = view z, so points behind the camera get w < 0.

#include <array>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Matrix4x4 {
public:
    // A default matrix is all zeros, like Matrix4x4::zero.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : entries{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                  column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float operator()(int row, int col) const { return entries[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return entries[col * 4 + row]; }
    // Column-major storage, 16 floats.
    constexpr const std::array<float, 16>& Data() const { return entries; }

    constexpr Vector4 GetColumn(int col) const {
        return {entries[col * 4], entries[col * 4 + 1], entries[col * 4 + 2], entries[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const {
        return {entries[row], entries[4 + row], entries[8 + row], entries[12 + row]};
    }
    constexpr void SetColumn(int col, Vector4 column) {
        entries[col * 4] = column.x;
        entries[col * 4 + 1] = column.y;
        entries[col * 4 + 2] = column.z;
        entries[col * 4 + 3] = column.w;
    }
    // The translation part of an affine transform.
    constexpr Vector3 GetPosition() const { return {entries[12], entries[13], entries[14]}; }
    // The rotation of a TRS matrix with positive scale.
    Quaternion Rotation() const;
    // Lengths of the first three columns: the scale of a TRS matrix with positive scale.
    Vector3 LossyScale() const;

    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static constexpr Matrix4x4 Scale(Vector3 scale);
    // Vertical field of view in degrees; see the header comment for the clip space.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);

    float Determinant() const;
    // Zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.Inverse(); }
    Matrix4x4 Transpose() const;

    // Full projective transform, divided by w (w = 0 leaves x, y, z undivided).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point, ignoring the bottom row; faster than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {Row3(0, point) + entries[12], Row3(1, point) + entries[13], Row3(2, point) + entries[14]};
    }
    // Rotation and scale only: for directions.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {Row3(0, vector), Row3(1, vector), Row3(2, vector)};
    }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
                Vector4::Dot(m.GetRow(3), v)};
    }
    // Entry-wise exact comparison.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;

private:
    constexpr float Row3(int row, Vector3 v) const {
        return entries[row] * v.x + entries[4 + row] * v.y + entries[8 + row] * v.z;
    }

    std::array<float, 16> entries{};
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

constexpr Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 m = identity;
    m.SetColumn(3, {offset, 1.0f});
    return m;
}

constexpr Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 m = identity;
    m(0, 0) = scale.x;
    m(1, 1) = scale.y;
    m(2, 2) = scale.z;
    return m;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace engine

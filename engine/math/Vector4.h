/*
 * Holds four floats and treats them all alike: lengths, dot products, comparisons and
 * interpolation count w just as they count x, y and z. A Vector3 is widened by supplying w and
 * narrowed again with XYZ. Operations without a body in the struct are defined below it or in the
 * source file.
 */
#pragma once

// A 4-component vector: homogeneous points for matrix math and packed shader parameters.

#include <cmath>
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // w has no default, so the caller has to choose it; in homogeneous coordinates 1 makes a point
    // and 0 a direction.
    constexpr Vector4(Vector3 xyz, float wValue) : x(xyz.x), y(xyz.y), z(xyz.z), w(wValue) {}

    // Declared here and defined after the struct, where the type is complete enough for constexpr
    // values.
    static const Vector4 zero;
    static const Vector4 one;

    // Drops w without dividing by it, so a projected point needs its perspective divide first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // A zero vector when the length is below 1e-5.
    Vector4 Normalized() const;
    // Scales w along with the rest: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Chosen per component, so the result can mix both inputs; fmin ignores a NaN when the other
    // value is a number.
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
    // There is no zero check: dividing by 0 gives infinities or NaN.
    constexpr Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Equal when closer than 1e-5 (squared distance below 1e-10), the engine-wide tolerance.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // A NaN component makes the comparison false, even against the same vector.
    return (a - b).SqrMagnitude() < 1e-10f;
}

constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    // With t = 1 rounding can leave the result slightly off b.
    return a + (b - a) * t;
}
constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace engine

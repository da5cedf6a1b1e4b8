/*
 * Holds two floats and the arithmetic on them, passed by value throughout. Compound operators
 * change the left side, while the free operators return a new vector. Small operations are inline
 * and mostly constexpr; those declared without a body are defined below the struct or in the
 * source file.
 */
#pragma once

// A 2-D point or direction: screen positions, UI sizes and planar math.

#include <cmath>
#include <iosfwd>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Only declared here because Vector2 is still incomplete inside its own definition; the
    // constexpr values follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // A zero vector when the length is below 1e-5, so callers never divide by nearly zero.
    Vector2 Normalized() const;
    // A vector shorter than the tolerance becomes zero rather than unit length.
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise, in (-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);
    // Defined after the struct, since the body needs the free operators declared there.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    // If one component is NaN, fmin returns the other.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 other) { return x += other.x, y += other.y, *this; }
    constexpr Vector2& operator-=(Vector2 other) { return x -= other.x, y -= other.y, *this; }
    constexpr Vector2& operator*=(float scalar) { return x *= scalar, y *= scalar, *this; }
    constexpr Vector2& operator/=(float scalar) { return x /= scalar, y /= scalar, *this; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Equal when closer than 1e-5 (squared distance below 1e-10), the engine-wide tolerance.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Not transitive: x values 0, 0.000008 and 0.000016 are equal pairwise as neighbours, but the
    // first and last are not.
    return (a - b).SqrMagnitude() < 1e-10f;
}

constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // A t outside 0..1 extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
    return a + (b - a) * t;
}
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace engine

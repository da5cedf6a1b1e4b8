#pragma once

// A rotation as a unit quaternion. Positive angles turn by the left-hand rule: about up, forward turns
// to right; about right, forward pitches down; about forward, up rolls to left.

#include <cmath>
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default quaternion is the identity, so an untouched rotation is never degenerate.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    bool IsFinite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w);
    }

    // Degrees applied Z first, then X, then Y: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
    // AngleAxis(z, forward).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles that rebuild this rotation, each in [0, 360); at +-90 pitch the roll is 0.
    Vector3 EulerAngles() const;
    // Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Angle in degrees [0, 180] and unit axis; the axis is right for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Turns +Z to face forward with +Y as close to up as possible. Identity for a zero forward; an up
    // parallel to forward falls back to the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The rotation whose columns are these axes; they must be orthonormal and left-handed.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);
    // Shortest rotation taking from's direction to to's; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Spherical interpolation the short way, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation the short way, t clamped to [0, 1]; cheaper than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees, never past to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // Angle in degrees [0, 180] between the two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Identity for a zero quaternion.
    static Quaternion Inverse(Quaternion rotation);
    Quaternion Inverse() const { return Inverse(*this); }
    // Identity when the length is below 1e-5.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Vector3::Cross(axis, point) * 2.0f;
    return point + twice * rotation.w + Vector3::Cross(axis, twice);
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}

// Equal when both describe the same rotation (q and -q included), within the engine-wide tolerance.
constexpr bool operator==(Quaternion a, Quaternion b) {
    const float dot = Quaternion::Dot(a, b);
    return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
}

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace engine

/*
 * Builds, converts and blends rotations stored as quaternions. Most routines normalise their
 * inputs or their result, and degenerate input such as a zero axis falls back to the identity
 * instead of dividing by zero. Because q and -q are the same rotation, the code flips signs where
 * it needs the shorter turn. LookRotation goes through FromAxes or, when its up vector is no help,
 * FromToRotation, and RotateTowards combines Angle with SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {

namespace {

// Cosine of about 0.08 degrees; directions closer than that count as parallel, or as opposite when
// negated.
constexpr float kParallelDot = 1.0f - 1e-6f;
// Below this the pitch is so close to +-90 that yaw and roll share one axis.
constexpr float kGimbalSine = 0.99999f;

// Gives the same rotation with the opposite sign, not the inverse, which would keep w.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// The sum is generally not of unit length, so callers must normalise it.
Quaternion Weighted(Quaternion a, float weightA, Quaternion b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) *
           AngleAxis(zDegrees, Vector3::forward);
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix Ry * Rx * Rz, read back in the order the angles were applied.
    const float sinPitch = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float pitch = 0.0f;
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::fabs(sinPitch) > kGimbalSine) {
        pitch = std::copysign(90.0f, sinPitch);
        // At this pitch the entries used for yaw in the other branch both vanish, so yaw is read
        // from the first matrix column. Roll stays 0 and yaw takes up the whole turn.
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
              Mathf::Rad2Deg;
    } else {
        pitch = std::asin(sinPitch) * Mathf::Rad2Deg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
              Mathf::Rad2Deg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
               Mathf::Rad2Deg;
    }
    // Moves negative angles into range: a pitch of -30 comes out as 330.
    return {Mathf::Repeat(pitch, 360.0f), Mathf::Repeat(yaw, 360.0f), Mathf::Repeat(roll, 360.0f)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) {
        return identity;
    }
    // A quaternion stores half the angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 vector = unit * std::sin(half);
    return {vector.x, vector.y, vector.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalized();
    // A negative w means more than half a turn. Flipping the sign describes the shorter way: 270
    // degrees about up becomes 90 about down.
    if (q.w < 0.0f) {
        q = Negated(q);
    }
    const Vector3 vector{q.x, q.y, q.z};
    degrees = 2.0f * std::atan2(vector.Magnitude(), q.w) * Mathf::Rad2Deg;
    axis = vector.Normalized();
    if (axis == Vector3::zero) {
        axis = Vector3::right;
    }
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Shepperd's method: divide by the largest diagonal term for stability.
    const float trace = right.x + up.y + forward.z;
    Quaternion q;
    if (trace > 0.0f) {
        // Here s is four times w, so w is 0.25 * s and the off-diagonal differences divided by s
        // give x, y and z. The other branches do the same with x, y or z as the large term. For a
        // half turn about up the trace is -1 and this s would be 0, so the up.y branch takes it,
        // with s = 4.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    } else if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 look = forward.Normalized();
    if (look == Vector3::zero) {
        return identity;
    }
    const Vector3 right = Vector3::Cross(upwards.Normalized(), look);
    // The cross product shrinks to nothing when up is parallel to look or zero, leaving no usable
    // right axis.
    if (right.Magnitude() < Mathf::kNormalizeEpsilon) {
        return FromToRotation(Vector3::forward, look);
    }
    const Vector3 unitRight = right.Normalized();
    // Up is rebuilt from the other two axes, since the caller's upwards need not be perpendicular
    // to look. It needs no normalising, as both inputs are unit length and perpendicular.
    return FromAxes(unitRight, Vector3::Cross(look, unitRight), look);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float dot = Vector3::Dot(a, b);
    if (dot >= kParallelDot) {
        return identity;
    }
    if (dot <= -kParallelDot) {
        // Opposite directions: any perpendicular axis gives a shortest turn; prefer one about up.
        Vector3 axis = Vector3::Cross(Vector3::up, a);
        if (axis.Magnitude() < Mathf::kNormalizeEpsilon) {
            axis = Vector3::Cross(Vector3::right, a);
        }
        const Vector3 unit = axis.Normalized();
        // A w of 0 is the cosine of 90 degrees, a half turn.
        return {unit.x, unit.y, unit.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is in the ratio of
    // the half-angle sine and cosine, so normalising finishes the job without trigonometry.
    // Forward to right gives (0, 1, 0, 1), then (0, 0.7071, 0, 0.7071). Opposite directions would
    // give a length near zero, so they are handled above.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = Negated(b);
        dot = -dot;
    }
    // Nearly equal rotations: the sine weights lose precision, and a straight blend is as good.
    if (dot > 0.9995f) {
        return Weighted(a, 1.0f - t, b, t).Normalized();
    }
    // Theta is half the angle between the rotations. For 90 degrees apart and t = 0.5, both
    // weights are sin(22.5) / sin(45), about 0.54.
    const float theta = std::acos(std::min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    return Weighted(a, std::sin((1.0f - t) * theta) / sinTheta, b, std::sin(t * theta) / sinTheta)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    const float s = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) {
        b = Negated(b);
    }
    return Weighted(a, 1.0f - s, b, s).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below when the rotations already agree.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and maxDegrees 30, t is 1/3; the cap at 1 stops the turn at to.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation stays precise for small angles, where acos of the dot does not.
    const Quaternion relative = Inverse(a) * b;
    const float sine = Vector3{relative.x, relative.y, relative.z}.Magnitude();
    // Taking the absolute w treats q and -q alike, which keeps the result within 180.
    return 2.0f * std::atan2(sine, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float lengthSquared = Dot(rotation, rotation);
    if (lengthSquared < Mathf::kNormalizeEpsilon * Mathf::kNormalizeEpsilon) {
        return identity;
    }
    // Dividing the conjugate by the squared length makes this exact for non-unit quaternions too.
    return {-rotation.x / lengthSquared, -rotation.y / lengthSquared, -rotation.z / lengthSquared,
            rotation.w / lengthSquared};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::kNormalizeEpsilon) {
        return identity;
    }
    return {x / length, y / length, z / length, w / length};
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine

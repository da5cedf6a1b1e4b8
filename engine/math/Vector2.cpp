/*
 * Implements the 2-D operations that need a square root or an arctangent, with angles given in
 * degrees, and the text form (x, y).
 */
#include "engine/math/Vector2.h"

#include <ostream>

namespace engine {

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > Mathf::kNormalizeEpsilon ? *this / length : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    return std::fabs(std::atan2(cross, Dot(from, to))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

// From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6); a step of 5
// or more returns target exactly.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 offset = target - current;
    const float distance = offset.Magnitude();
    // The zero test keeps a negative step from dividing by a zero distance.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + offset / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine

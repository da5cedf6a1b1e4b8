/*
 * Implements the 4-D operations that need a square root, and the text form (x, y, z, w).
 */
#include "engine/math/Vector4.h"

#include <ostream>

namespace engine {

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > Mathf::kNormalizeEpsilon ? *this / length : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 offset = target - current;
    const float distance = offset.Magnitude();
    // Within one step the target itself is returned, without rounding; the zero test prevents
    // dividing by zero when the step is negative.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + offset / distance * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine

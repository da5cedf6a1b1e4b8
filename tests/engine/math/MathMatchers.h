#pragma once

// Tolerance matchers for the math tests, printing both sides on failure.

#include <gmock/gmock.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

MATCHER_P2(IsNearVector, expected, tolerance,
           "is within " + ::testing::PrintToString(tolerance) + " of " + ::testing::PrintToString(expected)) {
    return Vector3::Distance(arg, expected) <= tolerance;
}

// Same rotation within tolerance degrees (q and -q count as equal).
MATCHER_P2(IsSameRotation, expected, toleranceDegrees,
           "is within " + ::testing::PrintToString(toleranceDegrees) + " degrees of " +
               ::testing::PrintToString(expected)) {
    return Quaternion::Angle(arg, expected) <= toleranceDegrees;
}

inline auto IsNear(Vector3 expected, float tolerance = 1e-5f) {
    return IsNearVector(expected, tolerance);
}
inline auto IsRotation(Quaternion expected, float toleranceDegrees = 1e-3f) {
    return IsSameRotation(expected, toleranceDegrees);
}

}  // namespace engine::testing

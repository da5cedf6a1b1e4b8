#pragma once

// Vector conversions to and from Recast and Detour's float triples; private to the navigation folder.

#include "engine/math/Vector3.h"

namespace engine::navigation_detail {

struct DetourPoint {
    float xyz[3];

    explicit DetourPoint(Vector3 v) : xyz{v.x, v.y, v.z} {}
    operator const float*() const { return xyz; }
};

inline Vector3 FromDetour(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace engine::navigation_detail

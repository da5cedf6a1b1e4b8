#pragma once

// The axis-aligned box that holds a box after an affine transform (all eight corners moved).

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

Bounds TransformedBounds(const Bounds& local, const Matrix4x4& transform);

}  // namespace engine

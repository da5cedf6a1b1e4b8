#pragma once

// The shapes a renderer draws: unit primitives, or a model made of them.

#include "engine/math/Bounds.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Model };

// The primitive's extent in its own space: a unit box and sphere, a capsule and cylinder 1 wide and
// 2 tall, a flat 10 x 10 plane. Asking for Model is an error (a model knows its own bounds).
Bounds PrimitiveBounds(PrimitiveShape shape);

}  // namespace engine

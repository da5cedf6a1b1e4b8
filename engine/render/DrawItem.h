#pragma once

// One primitive to draw this frame: its shape, where it is (its own space to the world) and how its
// surface looks.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

struct DrawItem {
    PrimitiveShape shape = PrimitiveShape::Box;
    Matrix4x4 model = Matrix4x4::identity;
    Color albedo;
    // Added to the lit colour (its alpha plays no part); zero while the material's emission is off.
    Color emission = Color::clear;
};

}  // namespace engine

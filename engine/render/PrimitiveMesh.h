#pragma once

// The triangle meshes of the primitive shapes, filling exactly the extents PrimitiveBounds gives:
// a unit box and sphere, a capsule and cylinder 1 wide and 2 tall, a flat 10 x 10 plane facing up.

#include "engine/render/RenderTypes.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

// A model is not a primitive: std::invalid_argument.
MeshData BuildPrimitiveMesh(PrimitiveShape shape);

}  // namespace engine

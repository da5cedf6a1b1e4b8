#pragma once

// A renderer of a rigid shape: a primitive (a box unless told otherwise) or a model.

#include "engine/visual/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(PrimitiveShape shape = PrimitiveShape::Box) : Renderer(shape) {}
};

}  // namespace engine

#pragma once

// A renderer of a rigid shape: a primitive (a box unless told otherwise) or a model.

#include "engine/fields/FieldTableFwd.h"
#include "engine/visual/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    static void DescribeFields(FieldTable<MeshRenderer>& table);

    explicit MeshRenderer(PrimitiveShape shape = PrimitiveShape::Box) : Renderer(shape) {}
};

}  // namespace engine

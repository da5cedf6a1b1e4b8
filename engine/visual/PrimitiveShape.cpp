/*
 * Gives the size of each primitive as a box centred on its origin, for placing and measuring
 * shapes.
 */
#include "engine/visual/PrimitiveShape.h"

#include <stdexcept>

namespace engine {

Bounds PrimitiveBounds(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
        case PrimitiveShape::Sphere:
            return Bounds(Vector3::zero, Vector3::one);
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder:
            return Bounds(Vector3::zero, {1.0f, 2.0f, 1.0f});
        case PrimitiveShape::Plane:
            return Bounds(Vector3::zero, {10.0f, 0.0f, 10.0f});
        case PrimitiveShape::Model:
            // Leaves the switch for the throw below, which also catches a value outside the enum.
            break;
    }
    throw std::logic_error("PrimitiveBounds: a model is not a primitive");
}

}  // namespace engine

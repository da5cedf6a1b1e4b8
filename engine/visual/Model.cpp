/*
 * Checks a model's parts and works out the box around them all, once, at construction.
 */
#include "engine/visual/Model.h"

#include <stdexcept>
#include <utility>

#include "engine/math/Matrix4x4.h"
#include "engine/visual/TransformedBounds.h"

namespace engine {

Model::Model(std::string name, std::vector<ModelPart> parts)
    : name(std::move(name)), parts(std::move(parts)) {
    // The parameters have been moved from, so the body must read the members through this->.
    if (this->parts.empty()) throw std::invalid_argument("Model '" + this->name + "' has no parts");
    for (std::size_t i = 0; i < this->parts.size(); ++i) {
        const ModelPart& part = this->parts[i];
        if (part.shape == PrimitiveShape::Model) {
            throw std::invalid_argument("Model '" + this->name + "': part " + std::to_string(i) +
                                        " is a model; parts are primitives");
        }
        // A unit box scaled by 2 and placed at x = 3 spans x from 2 to 4.
        const Bounds partBounds = TransformedBounds(PrimitiveBounds(part.shape),
                                                    Matrix4x4::TRS(part.position, part.rotation, part.scale));
        if (i == 0) {
            // The first part replaces the default bounds, which would otherwise be counted in the
            // result.
            bounds = partBounds;
        } else {
            bounds.Encapsulate(partBounds);
        }
    }
}

}  // namespace engine

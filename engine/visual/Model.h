#pragma once

// A named shape made of primitives placed relative to the model's origin, shared by the renderers that
// draw it (a drone body, a tank). Each part takes the renderer's material at its index.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
    std::size_t materialIndex = 0;
};

class Model {
public:
    // Throws std::invalid_argument for a model without parts or with a part that is itself a model.
    Model(std::string name, std::vector<ModelPart> parts);

    const std::string& Name() const { return name; }
    const std::vector<ModelPart>& Parts() const { return parts; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    std::string name;
    std::vector<ModelPart> parts;
    Bounds bounds;
};

}  // namespace engine

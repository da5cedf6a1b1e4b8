#pragma once

// One morph target of a skinned mesh, described by what it does to the shape at full weight (100):
// a scale and an offset in the shape's own space, so the viewer can draw a gauge filling up.

#include <string>

#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BlendShape {
    static void DescribeFields(FieldTable<BlendShape>& table);

    std::string name;
    Vector3 fullScale = Vector3::one;
    Vector3 fullOffset;
};

}  // namespace engine

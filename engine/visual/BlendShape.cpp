/*
 * Registers a blend shape's name and its full-weight scale and offset in the field table.
 */
#include "engine/fields/FieldTable.h"
#include "engine/visual/VisualTypes.h"

namespace engine {

void BlendShape::DescribeFields(FieldTable<BlendShape>& table) {
    table.Field("name", &BlendShape::name)
        .Field("fullScale", &BlendShape::fullScale)
        .Field("fullOffset", &BlendShape::fullOffset);
}

}  // namespace engine

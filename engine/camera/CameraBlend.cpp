/*
 * Registers a blend's style and seconds under those names with the field table.
 */
#include "engine/camera/CameraTypes.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void CameraBlend::DescribeFields(FieldTable<CameraBlend>& table) {
    table.Field("style", &CameraBlend::style).Field("seconds", &CameraBlend::seconds);
}

}  // namespace engine

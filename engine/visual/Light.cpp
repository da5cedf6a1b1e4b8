/*
 * Registers a light's type, colour, intensity and range by getter and setter, so a write through
 * the table runs the setter.
 */
#include "engine/fields/FieldTable.h"
#include "engine/visual/VisualTypes.h"

namespace engine {

void Light::DescribeFields(FieldTable<Light>& table) {
    table.Property("type", &Light::Type, &Light::SetType)
        .Property("color", &Light::GetColor, &Light::SetColor)
        .Property("intensity", &Light::Intensity, &Light::SetIntensity)
        .Property("range", &Light::Range, &Light::SetRange);
}

}  // namespace engine

/*
 * Blends two colour grades part by part and applies one grade to a colour.
 */
#include "engine/visual/ColorGrade.h"

#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

ColorGrade ColorGrade::Lerp(const ColorGrade& from, const ColorGrade& to, float t) {
    return {Color::Lerp(from.tint, to.tint, t), Mathf::Lerp(from.saturation, to.saturation, t),
            Mathf::Lerp(from.brightness, to.brightness, t)};
}

Color ColorGrade::Apply(Color color) const {
    const float grey = color.Grayscale();
    const Color greyColor{grey, grey, grey, color.a};
    // Saturation 0 leaves only the grey and 1 the colour itself. Unclamped, so higher values push
    // away from grey: red 0.8 over grey 0.5 becomes 1.1 at saturation 2.
    const Color tinted = Color::LerpUnclamped(greyColor, color, saturation) * tint;
    return {tinted.r * brightness, tinted.g * brightness, tinted.b * brightness, color.a};
}

void ColorGrade::DescribeFields(FieldTable<ColorGrade>& table) {
    table.Field("tint", &ColorGrade::tint)
        .Field("saturation", &ColorGrade::saturation)
        .Field("brightness", &ColorGrade::brightness);
}

}  // namespace engine

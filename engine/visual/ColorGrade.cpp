#include "engine/visual/ColorGrade.h"

#include "engine/math/Mathf.h"

namespace engine {

ColorGrade ColorGrade::Lerp(const ColorGrade& from, const ColorGrade& to, float t) {
    return {Color::Lerp(from.tint, to.tint, t), Mathf::Lerp(from.saturation, to.saturation, t),
            Mathf::Lerp(from.brightness, to.brightness, t)};
}

Color ColorGrade::Apply(Color color) const {
    const Color tinted = color * tint;
    const float grey = tinted.Grayscale();
    const Color greyColor{grey, grey, grey, tinted.a};
    const Color saturated = Color::LerpUnclamped(greyColor, tinted, saturation);
    return {saturated.r * brightness, saturated.g * brightness, saturated.b * brightness, color.a};
}

}  // namespace engine

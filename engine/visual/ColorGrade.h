#pragma once

// A colour grade the viewer applies to the rendered image: a tint, a saturation (0 grey, 1 unchanged)
// and a brightness factor. The default grade changes nothing.

#include "engine/math/Color.h"

namespace engine {

struct ColorGrade {
    Color tint = Color::white;
    float saturation = 1.0f;
    float brightness = 1.0f;

    static ColorGrade Lerp(const ColorGrade& from, const ColorGrade& to, float t);
    // Tint, then saturation about the colour's grey, then brightness; alpha is kept.
    Color Apply(Color color) const;
};

}  // namespace engine

#pragma once

// A colour grade the viewer applies to the rendered image: a tint, a saturation (0 grey, 1 unchanged)
// and a brightness factor. The default grade changes nothing.

#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace engine {

struct ColorGrade {
    static void DescribeFields(FieldTable<ColorGrade>& table);

    Color tint = Color::white;
    float saturation = 1.0f;
    float brightness = 1.0f;

    static ColorGrade Lerp(const ColorGrade& from, const ColorGrade& to, float t);
    // Saturation about the colour's grey, then tint, then brightness; alpha is kept. Tinting last
    // keeps the tint of a fully desaturated grade (a monochrome night view stays green).
    Color Apply(Color color) const;
};

}  // namespace engine

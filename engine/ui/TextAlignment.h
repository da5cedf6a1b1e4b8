/*
 * Names the nine places formed by three rows and three columns, and pairs each with its text form.
 */
#pragma once

// Where a text sits in its rectangle.

#include "engine/fields/EnumNames.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The unnamed argument only selects this overload by its type. The table is static, so the
// returned span stays valid after the call; a new enumerator needs its own row here.
inline std::span<const EnumName<TextAlignment>> DescribeEnum(TextAlignment) {
    static constexpr EnumName<TextAlignment> names[] = {
        {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight}};
    return names;
}

}  // namespace engine

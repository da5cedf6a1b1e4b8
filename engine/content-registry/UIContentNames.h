/*
 * Gives field code two overloads to pick by argument type: one returns the name table of
 * TextAlignment, the other adds a Sprite's name and size to a field table.
 */
#pragma once

// Content names of the UI floor's enumerations and the fields of its plain records.

#include <span>

#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

inline std::span<const EnumName<TextAlignment>> DescribeEnum(TextAlignment) {
    // Static storage keeps the array alive after the return, since the span only points at it.
    static constexpr EnumName<TextAlignment> names[] = {
        {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight}};
    return names;
}

inline void DescribeRecordFields(FieldTable<Sprite>& table) {
    table.Field("name", &Sprite::name).Field("size", &Sprite::size);
}

}  // namespace engine

#pragma once

// How the view passes from one virtual camera to the next: at once, or linearly over `seconds`.

#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

enum class CameraBlendStyle { Cut, Linear };

inline std::span<const EnumName<CameraBlendStyle>> DescribeEnum(CameraBlendStyle) {
    static constexpr EnumName<CameraBlendStyle> names[] = {{"Cut", CameraBlendStyle::Cut},
                                                           {"Linear", CameraBlendStyle::Linear}};
    return names;
}

struct CameraBlend {
    static void DescribeFields(FieldTable<CameraBlend>& table);

    CameraBlendStyle style = CameraBlendStyle::Cut;
    float seconds = 0.0f;

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(seconds > 0.0f); }
};

}  // namespace engine

#pragma once

// What kind of panel a screen is; only popups are tracked by the screens controller.

#include <cstdint>
#include <span>

#include "engine/fields/EnumNames.h"

namespace Game::UI::Enum {

enum class ScreenType : std::int32_t {
    Screen = 0,
    Popup = 1,
    Element = 2,
};

inline std::span<const engine::EnumName<ScreenType>> DescribeEnum(ScreenType) {
    static constexpr engine::EnumName<ScreenType> names[] = {
        {"Screen", ScreenType::Screen},
        {"Popup", ScreenType::Popup},
        {"Element", ScreenType::Element},
    };
    return names;
}

}  // namespace Game::UI::Enum

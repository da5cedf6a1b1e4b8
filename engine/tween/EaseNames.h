#pragma once

// The names content uses for eases ("Linear", "OutQuad", ...), both ways.

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

std::string_view EaseName(Ease ease);

// The ease with exactly this name, or nothing.
std::optional<Ease> FindEase(std::string_view name);

// The ease with this name; an unknown name is an error that names it and the caller.
Ease EaseFromName(std::string_view name, std::string_view where);

}  // namespace engine

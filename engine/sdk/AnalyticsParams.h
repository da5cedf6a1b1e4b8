#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One analytics parameter value: an integer, a text or a boolean.
using AnalyticsValue = std::variant<int, std::string, bool>;

// An analytics event's parameters in the order they were added, which is the order delivered.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace engine

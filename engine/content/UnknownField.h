#pragma once

// The problem text for a field that the record does not have, naming the known field probably meant.

#include <span>
#include <string>
#include <string_view>

namespace engine {

// "unknown field", or "unknown field (did you mean "cost"?)" when a known name is within two edits.
std::string UnknownFieldProblem(std::string_view key, std::span<const std::string_view> known);

// " (did you mean "cost"?)" when a known name is within two edits of key, else empty.
std::string DidYouMean(std::string_view key, std::span<const std::string_view> known);

}  // namespace engine

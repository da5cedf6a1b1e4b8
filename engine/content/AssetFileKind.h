#pragma once

// Every content file that is not an object template says what it is in a "kind" field ("material",
// "sprite", "animator controller", or a data asset's type name), so a field naming a file of another
// kind is caught where it names it.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kAssetKindKey = "kind";
inline constexpr std::string_view kTemplateKind = "template";

// The file's "kind", or "template" for a file without one.
std::string DeclaredKindOf(const nlohmann::ordered_json& document);
// "\"sprites/a.json\" is a sprite, expected a material".
std::string WrongKindProblem(std::string_view path, std::string_view found, std::string_view expected);

}  // namespace engine

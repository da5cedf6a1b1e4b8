#pragma once

// How content messages name JSON values ("a list", "2.5"), and the shortest decimal form of a float.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// "null", "a boolean", "a number", "a string", "a list" or "an object".
std::string JsonKindName(const nlohmann::ordered_json& json);

// A JSON number as the text it was written as (shortest round-trip form).
std::string JsonNumberText(const nlohmann::ordered_json& json);

// The double nearest to the shortest decimal that reads back as value: 0.1f is written as 0.1.
double ShortestDecimal(float value);

}  // namespace engine

/*
 * Describes JSON values in words or digits for messages, and converts floats to doubles that print
 * briefly. The functions share no state.
 */
#include "engine/content/JsonText.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

std::string JsonKindName(const nlohmann::ordered_json& json) {
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::null:
            return "null";
        case Type::boolean:
            return "a boolean";
        case Type::number_integer:
        case Type::number_unsigned:
        case Type::number_float:
            return "a number";
        case Type::string:
            return "a string";
        case Type::array:
            return "a list";
        case Type::object:
            return "an object";
        case Type::binary:
            return "binary data";
        case Type::discarded:
            return "nothing";
    }
    return "an unknown value";
}

std::string JsonNumberText(const nlohmann::ordered_json& json) {
    // The unsigned check must come first, because is_number_integer is also true for unsigned
    // values and those above the signed 64-bit maximum would turn negative.
    if (json.is_number_unsigned()) {
        return std::to_string(json.get<std::uint64_t>());
    }
    if (json.is_number_integer()) {
        return std::to_string(json.get<std::int64_t>());
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, json.get<double>());
    return std::string(text, result.ptr);
}

double ShortestDecimal(float value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // Widening 0.1f directly gives about 0.10000000149. Going through the text "0.1" gives the
    // double 0.1 instead; the widened value remains only as the fallback if formatting fails.
    double decimal = value;
    if (written.ec == std::errc{}) {
        std::from_chars(text, written.ptr, decimal);
    }
    return decimal;
}

}  // namespace engine

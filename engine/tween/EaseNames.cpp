/*
 * Translates between eases and their text names by searching one table in either direction.
 * EaseName throws for a value not in the table; FindEase leaves a miss to the caller, and
 * EaseFromName turns that miss into an exception.
 */
#include "engine/tween/EaseNames.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

// Holds one entry for each Ease, so a new ease needs a new entry and a new size. Raising the size
// alone would leave a last slot pairing Linear with an empty name, which FindEase would then
// accept.
constexpr std::array<std::pair<Ease, std::string_view>, 31> easeNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : easeNames) {
        // The view refers to a string literal, so it stays valid for the whole run.
        if (value == ease) return name;
    }
    throw std::invalid_argument("EaseName: ease " + std::to_string(static_cast<int>(ease)) + " has no name");
}

std::optional<Ease> FindEase(std::string_view name) {
    for (const auto& [value, known] : easeNames) {
        // Case counts: "outQuad" does not match "OutQuad".
        if (known == name) return value;
    }
    return std::nullopt;
}

Ease EaseFromName(std::string_view name, std::string_view where) {
    if (const auto ease = FindEase(name)) return *ease;
    throw std::invalid_argument(std::string(where) + ": unknown ease \"" + std::string(name) + "\"");
}

}  // namespace engine

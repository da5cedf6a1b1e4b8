#pragma once

// One key of a template instance's "overrides", taken apart: "Body/Gun[1].settings.range" (a component
// field) or "Body/Hatch.active" (an object field when Body has no Hatch component).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct OverrideKey {
    // The object holding `target`, from the instance's root: "Body", or empty for the root itself.
    std::string objectPath;
    // A component type name, or else the name of a child of objectPath.
    std::string target;
    // Which of the object's components of that type, from "[1]"; 0 when the key gives none.
    std::size_t index = 0;
    bool indexed = false;
    // "settings.range": one field, or a path into nested records.
    std::string fieldPath;

    // objectPath/target, the object a non-component key names.
    std::string TargetObjectPath() const;
};

// Empty when the key lacks a field or has an empty name or a malformed index.
std::optional<OverrideKey> ParseOverrideKey(std::string_view key);

}  // namespace engine

/*
 * Takes an override key apart from the right: the last slash ends the object path, the first dot
 * after it ends the target, and a bracketed index is then cut off the target.
 */
#include "engine/content/OverrideKey.h"

#include <charconv>

namespace engine {

std::string OverrideKey::TargetObjectPath() const {
    return objectPath.empty() ? target : objectPath + "/" + target;
}

std::optional<OverrideKey> ParseOverrideKey(std::string_view key) {
    OverrideKey parsed;
    const std::size_t slash = key.rfind('/');
    std::string_view last = key;
    if (slash != std::string_view::npos) {
        parsed.objectPath = std::string(key.substr(0, slash));
        last = key.substr(slash + 1);
        if (parsed.objectPath.empty() || parsed.objectPath.find("//") != std::string::npos) {
            return std::nullopt;
        }
    }
    // Dots before the last slash belong to object names.
    const std::size_t dot = last.find('.');
    if (dot == std::string_view::npos || dot + 1 == last.size()) {
        return std::nullopt;
    }
    std::string_view target = last.substr(0, dot);
    parsed.fieldPath = std::string(last.substr(dot + 1));
    if (target.ends_with(']')) {
        const std::size_t open = target.find('[');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        // The '[' lies before the final ']', so the length can't wrap: in "Gun[1]", open is 3 and
        // 6 - 3 - 2 leaves one digit.
        const std::string_view digits = target.substr(open + 1, target.size() - open - 2);
        const auto [end, status] =
            std::from_chars(digits.data(), digits.data() + digits.size(), parsed.index);
        // from_chars stops at the first character it can't use, so end must be checked too, or
        // "[1x]" would pass as 1.
        if (digits.empty() || status != std::errc{} || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        parsed.indexed = true;
        target = target.substr(0, open);
    }
    if (target.empty() || parsed.fieldPath.find("..") != std::string::npos ||
        parsed.fieldPath.back() == '.') {
        return std::nullopt;
    }
    parsed.target = std::string(target);
    return parsed;
}

}  // namespace engine

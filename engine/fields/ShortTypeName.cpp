#include "engine/fields/ShortTypeName.h"

#include <string_view>

#include "engine/core/TypeName.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = TypeName(type);
    // Template arguments may hold "::" too; the class's own name follows the last one before them.
    const std::size_t arguments = full.find('<');
    const std::size_t scope = full.rfind("::", arguments);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string WithArticle(const std::string& noun) {
    const bool vowel =
        !noun.empty() && std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

}  // namespace engine

/*
 * Reads the kind a content document declares and words the message for a file of the wrong kind.
 */
#include "engine/content/AssetFileKind.h"

#include <nlohmann/json.hpp>

#include "engine/fields/ShortTypeName.h"

namespace engine {

std::string DeclaredKindOf(const nlohmann::ordered_json& document) {
    if (!document.is_object()) return std::string(kTemplateKind);
    const auto kind = document.find(kAssetKindKey);
    // A kind that is not a string counts as absent, so {"kind": 5} is taken for a template.
    if (kind == document.end() || !kind->is_string()) return std::string(kTemplateKind);
    return kind->get<std::string>();
}

std::string WrongKindProblem(std::string_view path, std::string_view found, std::string_view expected) {
    return "\"" + std::string(path) + "\" is " + WithArticle(std::string(found)) + ", expected " +
           WithArticle(std::string(expected));
}

}  // namespace engine

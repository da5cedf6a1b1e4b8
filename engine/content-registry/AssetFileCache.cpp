/*
 * Checks and loads content files in a fixed order: the path, the file's presence, its JSON, then
 * its kind. A wrong path, file or kind comes back as text.
 */
#include "engine/content-registry/AssetFileCache.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/content/ContentPath.h"

namespace engine {

std::string AssetPathProblem(const ContentRoot& root, std::string_view path, std::string_view kind) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (!IsContentRelativePath(path)) return quoted + " is not a relative path inside the content directory";
    std::error_code status;
    // With an error code the check does not throw; a failed query counts as a missing file.
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return "no " + std::string(kind) + " file " + quoted;
    }
    return {};
}

KindedDocument LoadKindedDocument(const ContentRoot& root, std::string_view path, std::string_view kind) {
    if (std::string problem = AssetPathProblem(root, path, kind); !problem.empty()) return {nullptr, problem};
    auto document = std::make_shared<nlohmann::ordered_json>(root.LoadJson(path));
    if (const std::string declared = DeclaredKindOf(*document); declared != kind) {
        return {nullptr, WrongKindProblem(path, declared, kind)};
    }
    // Removed only after the kind has matched, so readers meet just the asset's own fields.
    document->erase(std::string(kAssetKindKey));
    return {std::move(document), {}};
}

}  // namespace engine

#include "engine/content-registry/AssetFileCache.h"

#include <filesystem>
#include <system_error>

#include "engine/content/ContentPath.h"

namespace engine {

std::string AssetPathProblem(const ContentRoot& root, std::string_view path, std::string_view kind) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (!IsContentRelativePath(path)) return quoted + " is not a relative path inside the content directory";
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return "no " + std::string(kind) + " file " + quoted;
    }
    return {};
}

}  // namespace engine

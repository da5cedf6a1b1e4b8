/*
 * Checks a content path segment by segment, on its text alone, without asking the file system.
 */
#include "engine/content/ContentPath.h"

#include <algorithm>

namespace engine {

bool IsContentRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash yields an empty last segment: "a/" is
    // refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace engine

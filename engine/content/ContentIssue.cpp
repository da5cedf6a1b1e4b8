/*
 * Words an issue as one line, leaving out an empty path.
 */
#include "engine/content/ContentIssue.h"

namespace engine {

std::string ContentIssue::Message() const {
    if (path.empty()) {
        return file + ": " + problem;
    }
    return file + ": " + path + ": " + problem;
}

}  // namespace engine

/*
 * Turns a list of content issues into one exception whose text joins their messages with line
 * breaks.
 */
#include "engine/content/ContentError.h"

#include <string>
#include <utility>

namespace engine {
namespace {

std::string JoinMessages(const std::vector<ContentIssue>& issues) {
    std::string text;
    for (const ContentIssue& issue : issues) {
        if (!text.empty()) {
            text += '\n';
        }
        text += issue.Message();
    }
    return text;
}

}  // namespace

// The base class is initialized before the member, so the messages are joined before the issues
// are moved away.
ContentError::ContentError(std::vector<ContentIssue> issues)
    : std::runtime_error(JoinMessages(issues)), issues(std::move(issues)) {}

ContentError::ContentError(ContentIssue issue) : ContentError(std::vector<ContentIssue>{std::move(issue)}) {}

void ThrowIfAny(std::vector<ContentIssue> issues) {
    if (!issues.empty()) {
        throw ContentError(std::move(issues));
    }
}

}  // namespace engine

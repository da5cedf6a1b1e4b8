#pragma once

// Thrown when content cannot be used; carries every problem found, one message line each.

#include <stdexcept>
#include <vector>

#include "engine/content/ContentIssue.h"

namespace engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentIssue> issues);
    explicit ContentError(ContentIssue issue);

    const std::vector<ContentIssue>& Issues() const { return issues; }

private:
    std::vector<ContentIssue> issues;
};

// Throws a ContentError holding the issues when there are any.
void ThrowIfAny(std::vector<ContentIssue> issues);

}  // namespace engine

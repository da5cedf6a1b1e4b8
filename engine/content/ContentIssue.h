#pragma once

// One problem found in content: which file, where in it (a field path such as "drones[2].cost"), and what.

#include <string>

namespace engine {

struct ContentIssue {
    std::string file;
    std::string path;
    std::string problem;

    // "file: path: problem", or "file: problem" when the problem concerns the whole file.
    std::string Message() const;

    friend bool operator==(const ContentIssue&, const ContentIssue&) = default;
};

}  // namespace engine

#pragma once

// Content refers to its files by relative paths; these must never reach outside the content directory.

#include <string_view>

namespace engine {

// True for a non-empty relative path without "." or ".." segments, empty segments or backslashes.
bool IsContentRelativePath(std::string_view path);

}  // namespace engine

#pragma once

// Reads content JSON text and files; a file that cannot be read, is malformed, is nested deeper than
// maxContentDepth, is larger than maxContentFileBytes or repeats a key in one object throws ContentError
// naming the file (and the line and column or the key's path).

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

// Far beyond what a scene or record needs, and shallow enough for the builders that walk it.
inline constexpr std::size_t maxContentDepth = 128;
inline constexpr std::size_t maxContentFileBytes = 64 * 1024 * 1024;

// fileName only names the text in messages.
nlohmann::ordered_json ParseJsonText(std::string_view text, std::string_view fileName);

// Messages name the file as displayName, or as path when it is empty.
nlohmann::ordered_json LoadJsonFile(const std::filesystem::path& path, std::string_view displayName = {});

}  // namespace engine

#pragma once

// Reads content JSON text and files; a file that cannot be read, is malformed or repeats a key in one
// object throws ContentError naming the file (and the line and column or the key's path).

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

// fileName only names the text in messages.
nlohmann::ordered_json ParseJsonText(std::string_view text, std::string_view fileName);

// Messages name the file as displayName, or as path when it is empty.
nlohmann::ordered_json LoadJsonFile(const std::filesystem::path& path, std::string_view displayName = {});

}  // namespace engine

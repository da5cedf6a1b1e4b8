#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's contents so that a crash at any moment leaves either the old or the new
// contents, never a mix: write "<file>.tmp" beside it, flush it to disk, rename it over the file.
// Throws std::runtime_error naming the file and the cause; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The temporary file that WriteFileAtomically writes before the rename.
std::filesystem::path AtomicWriteTemporaryPath(const std::filesystem::path& file);

}  // namespace engine

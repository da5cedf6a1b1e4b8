#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's contents so that a crash at any moment leaves either the old or the new
// contents, never a mix: write a new temporary file beside it ("<file>.tmp-XXXXXX", created
// exclusively, so neither another writer's file nor a planted link is ever written through), flush it
// to disk, rename it over the file. Throws std::runtime_error naming the file and the cause when the
// file was not replaced; the old file is then untouched. Once renamed the file is written: a folder
// that then cannot be flushed is logged as a warning, not thrown.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Whether a name in the file's folder is a temporary file of WriteFileAtomically for it (also the
// fixed "<file>.tmp" of earlier versions).
bool IsAtomicWriteLeftover(const std::filesystem::path& file, const std::filesystem::path& candidate);

// Removes the temporary files that interrupted writes of the file left behind; only safe while no
// other process can be writing it (see DataDirectoryLock). Links and directories are left alone.
void RemoveAtomicWriteLeftovers(const std::filesystem::path& file);

}  // namespace engine

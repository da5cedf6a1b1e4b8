#pragma once

// Reads a whole file that must be a regular one of bounded size, telling a missing file, something that
// is not a file (a directory, pipe or device), a file too large and a failing open or read apart, so a
// caller never takes an error of the disk for bad contents.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileReadResult {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };

    Outcome outcome = Outcome::Read;
    // The whole file when it was read.
    std::string contents;
    // Why it was not read, without the path: "it is a directory", "Permission denied", ...
    std::string problem;

    bool IsRead() const { return outcome == Outcome::Read; }
};

// Never blocks on a pipe and never reads more than maxBytes + 1 bytes.
FileReadResult ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// "64 MiB", "16 KiB", "100 bytes": a size limit as messages state it.
std::string ByteCountText(std::size_t bytes);

}  // namespace engine

#pragma once

// One running game per data directory: two writers on one folder would each overwrite the other's saves.
// Held from construction to destruction as an exclusive lock on the folder's lock file.

#include <filesystem>
#include <stdexcept>

#include "engine/platform/DataDirectory.h"

namespace engine {

// The data directory cannot be used: another process holds it, or others could write to it.
class DataDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirectoryLock {
public:
    static constexpr const char* fileName = "dronegame.lock";

    // Makes the folder when missing. Throws DataDirectoryError when the folder is not the user's own or
    // other users may write to it, or when another process holds the lock (naming it when known);
    // std::runtime_error when the folder or its lock file cannot be made.
    explicit DataDirectoryLock(const DataDirectory& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    const std::filesystem::path& Directory() const { return directory; }

private:
    std::filesystem::path directory;
    int descriptor = -1;
};

}  // namespace engine

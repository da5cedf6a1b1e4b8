/*
 * Chooses the folder for saves and makes it on demand. An absolute XDG_DATA_HOME wins, then HOME,
 * and with neither the lookup throws. Nothing touches the disk until Create runs, which FilePath
 * does on each call before joining the name.
 */
#include "engine/platform/DataDirectory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view gameFolderName = "dronegame";

}  // namespace

DataDirectory::DataDirectory(std::filesystem::path directory) : directory(std::move(directory)) {
    if (this->directory.empty()) throw std::invalid_argument("DataDirectory: the directory path is empty");
}

DataDirectory DataDirectory::FromEnvironment() {
    // XDG asks for relative values to be ignored.
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    // An empty value is not absolute either, so it falls through to HOME like an unset one.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return DataDirectory(std::filesystem::path(xdgDataHome) / gameFolderName);
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        throw std::runtime_error(
            "DataDirectory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir to choose where saves go");
    }
    return DataDirectory(std::filesystem::path(home) / ".local" / "share" / gameFolderName);
}

void DataDirectory::Create() const {
    std::error_code error;
    // Only the parents are made here; the last folder is left to mkdir so that it gets its own
    // mode.
    if (directory.has_parent_path()) std::filesystem::create_directories(directory.parent_path(), error);
    // Saves are the user's own; a folder others may write to would let them plant links in it.
    if (!error && ::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = std::error_code(errno, std::generic_category());
    }
    // EEXIST was let through above, so this check separates a folder that was already there from a
    // file of the same name.
    if (error || !std::filesystem::is_directory(directory)) {
        throw std::runtime_error(
            "cannot make the data directory " + directory.string() + ": " +
            (error ? error.message() : std::string("something that is not a directory is there")));
    }
}

std::filesystem::path DataDirectory::FilePath(std::string_view fileName) const {
    Create();
    return directory / fileName;
}

}  // namespace engine

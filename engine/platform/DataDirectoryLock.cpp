/*
 * Claims a data directory for one process at a time. The constructor makes the folder, checks its
 * owner and write permissions, opens the lock file and takes a non-blocking exclusive flock, and
 * only then writes its process id into the file. The open descriptor carries the lock, so it lasts
 * until the destructor closes it. An instance that finds the lock taken reads the id back for its
 * error message.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Masks off the file type bits, so a directory's 040775 reads "0775", the form chmod takes.
std::string ModeText(mode_t mode) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%04o", static_cast<unsigned>(mode & 07777));
    return text.data();
}

// A group of the user's own (one named after the user, with no one else in it), as many systems give
// every user, may have write access without letting anybody else in.
bool IsPrivateGroup(gid_t groupId) {
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr) return false;
    // Copied because the passwd entry lies in storage that the C library owns and may reuse.
    const std::string userName = user->pw_name;
    const struct group* entry = ::getgrgid(groupId);
    if (entry == nullptr || userName != entry->gr_name) return false;
    // The list ends with a null pointer. An empty one passes, since a user's primary group need
    // not list its owner.
    for (char** member = entry->gr_mem; *member != nullptr; ++member) {
        if (userName != *member) return false;
    }
    return true;
}

void RequirePrivate(const std::filesystem::path& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0) {
        throw std::runtime_error("cannot use the data directory " + directory.string() + ": " +
                                 std::strerror(errno));
    }
    const std::string name = directory.string();
    if (status.st_uid != ::geteuid()) {
        throw DataDirectoryError("the data directory " + name +
                                 " belongs to another user; saves go only into a folder of your own "
                                 "(pass --data-dir with another folder)");
    }
    const bool othersWrite = (status.st_mode & S_IWOTH) != 0;
    // Mode 0775 passes when the group is the user's private one and is refused otherwise; 0777 is
    // refused whatever the group.
    const bool groupWrites = (status.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(status.st_gid);
    if (othersWrite || groupWrites) {
        throw DataDirectoryError("the data directory " + name + " can be written by other users (mode " +
                                 ModeText(status.st_mode) + "); make it private with: chmod 700 " + name);
    }
}

// Takes digits only: "4711\n" gives " (process 4711)", while an empty file, a failed read or other
// text gives "", and the message then leaves the holder out.
std::string HolderOf(int descriptor) {
    std::array<char, 32> text{};
    const ssize_t count = ::pread(descriptor, text.data(), text.size() - 1, 0);
    if (count <= 0) return "";
    std::string pid(text.data(), static_cast<std::size_t>(count));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "";
    return " (process " + pid + ")";
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(const DataDirectory& dataDirectory) : directory(dataDirectory.Path()) {
    dataDirectory.Create();
    // After Create, because stat fails on a missing folder, and before open, so that no lock file
    // is put into a refused one.
    RequirePrivate(directory);
    const auto file = directory / fileName;
    // O_NOFOLLOW refuses a symbolic link in place of the lock file, and O_CLOEXEC keeps programs
    // started by exec from inheriting the lock. There is no O_TRUNC, as that would wipe the
    // holder's id before the lock is won.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since pread and close may change errno. The descriptor is closed by hand
        // below because the destructor does not run when the constructor throws.
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? HolderOf(descriptor) : "";
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            throw DataDirectoryError("the data directory " + directory.string() +
                                     " is in use by another running game" + holder +
                                     "; quit that one first, or pass --data-dir with another folder");
        }
        throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    }
    // Only for the message a second instance gives; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave the tail of a longer one: "99\n" over "12345\n"
    // would read "99\n45\n".
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, pid.data(), pid.size(), 0);
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace engine

/*
 * Saves a file by filling a uniquely named temporary beside it and renaming that over the target,
 * which is atomic because both are in one folder. The order matters: the contents are written,
 * flushed and closed before the rename, and the folder is flushed after it. An error up to the
 * rename removes the temporary and reaches the caller; a later one is only logged. The leftover
 * functions recognise by name the temporaries that a crash kept from being removed.
 */
#include "engine/platform/AtomicFileWrite.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view temporarySuffix = ".tmp";
// mkostemp needs the name to end in six X characters, which it replaces. The length of this marker
// also tells IsAtomicWriteLeftover how long a unique name is.
constexpr std::string_view uniqueMarker = "-XXXXXX";

std::runtime_error WriteError(const std::filesystem::path& file, const std::string& step, int errorNumber) {
    return std::runtime_error("cannot save " + file.string() + ": " + step +
                              " failed: " + std::strerror(errorNumber));
}

// Owns one open descriptor and closes it on every way out, exceptions included; a negative value
// means there is nothing to close.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Get() const { return descriptor; }
    // Closing reports the last write errors of some file systems, so it is checked.
    int Close() {
        const int result = ::close(descriptor);
        // Cleared even when close fails, so the destructor does not close the same number again
        // after it may have been reused.
        descriptor = -1;
        return result;
    }

private:
    int descriptor;
};

void WriteAll(int descriptor, std::string_view contents, const std::filesystem::path& file) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            throw WriteError(file, "writing the temporary file", errno);
        }
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the loop continues with
        // the remaining 5904.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// mkostemp creates the file with O_EXCL, which fails on any existing name, a link included, and
// gives it mode 0600: a save is the player's own.
int CreateTemporary(const std::filesystem::path& file, std::string& temporary) {
    temporary = file.string() + std::string(temporarySuffix) + std::string(uniqueMarker);
    // The name is filled in inside the caller's string, which then holds the real path for the
    // rename or the unlink.
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) throw WriteError(file, "creating a temporary file beside it", errno);
    return descriptor;
}

void WriteAndSyncTemporary(FileDescriptor& descriptor, std::string_view contents,
                           const std::filesystem::path& file) {
    WriteAll(descriptor.Get(), contents, file);
    if (::fsync(descriptor.Get()) != 0) throw WriteError(file, "flushing the temporary file", errno);
    if (descriptor.Close() != 0) throw WriteError(file, "closing the temporary file", errno);
}

// Without this the rename itself may be lost by a power cut, bringing back the old contents; the new
// contents are in place all the same, so a failure here is only worth a warning.
void SyncDirectory(const std::filesystem::path& directory, const std::filesystem::path& file) {
    FileDescriptor descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const char* step = nullptr;
    if (descriptor.Get() < 0) {
        step = "opening its folder";
    } else if (::fsync(descriptor.Get()) != 0) {
        step = "flushing its folder";
    } else {
        return;
    }
    // Copied before the message is built, since string work and logging may change errno.
    const int errorNumber = errno;
    Log::Warning("saved " + file.string() + ", but " + step + " failed: " + std::strerror(errorNumber) +
                 "; a power cut now may bring back its earlier contents");
}

}  // namespace

bool IsAtomicWriteLeftover(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    if (candidate.parent_path() != file.parent_path()) return false;
    const std::string stem = file.filename().string() + std::string(temporarySuffix);
    const std::string name = candidate.filename().string();
    if (name == stem) return true;
    // For "a.sav" the stem is "a.sav.tmp", 9 characters, so a match has 16: the stem, a dash and
    // six more.
    return name.size() == stem.size() + uniqueMarker.size() && name.starts_with(stem + "-");
}

void RemoveAtomicWriteLeftovers(const std::filesystem::path& file) {
    const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        // For a file given without a folder the entries read "./name", whose parent "." would not
        // equal the file's empty parent, so only the name is compared.
        const auto candidate = file.has_parent_path() ? entry->path() : entry->path().filename();
        if (!IsAtomicWriteLeftover(file, candidate)) continue;
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file needs the second test to be
        // left alone.
        if (!entry->is_regular_file(kind) || entry->is_symlink(kind)) continue;
        ::unlink(entry->path().c_str());
    }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::string temporary;
    FileDescriptor descriptor(CreateTemporary(file, temporary));
    try {
        WriteAndSyncTemporary(descriptor, contents, file);
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            throw WriteError(file, "renaming " + temporary + " over it", errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        // The caller gets the original error; the target has not been replaced at this point.
        throw;
    }
    const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    SyncDirectory(directory, file);
}

}  // namespace engine

#include "engine/platform/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::runtime_error WriteError(const std::filesystem::path& file, const std::string& step, int errorNumber) {
    return std::runtime_error("cannot save " + file.string() + ": " + step +
                              " failed: " + std::strerror(errorNumber));
}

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
            if (errno == EINTR) continue;
            throw WriteError(file, "writing the temporary file", errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteAndSyncTemporary(const std::filesystem::path& temporary, std::string_view contents,
                           const std::filesystem::path& file) {
    FileDescriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (descriptor.Get() < 0) throw WriteError(file, "creating " + temporary.string(), errno);
    WriteAll(descriptor.Get(), contents, file);
    if (::fsync(descriptor.Get()) != 0) throw WriteError(file, "flushing the temporary file", errno);
    if (descriptor.Close() != 0) throw WriteError(file, "closing the temporary file", errno);
}

// Without this the rename itself may be lost by a power cut, bringing back the old contents.
void SyncDirectory(const std::filesystem::path& directory, const std::filesystem::path& file) {
    FileDescriptor descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() < 0) throw WriteError(file, "opening its directory", errno);
    if (::fsync(descriptor.Get()) != 0) throw WriteError(file, "flushing its directory", errno);
}

}  // namespace

std::filesystem::path AtomicWriteTemporaryPath(const std::filesystem::path& file) {
    auto temporary = file;
    temporary += ".tmp";
    return temporary;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const auto temporary = AtomicWriteTemporaryPath(file);
    try {
        WriteAndSyncTemporary(temporary, contents, file);
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            throw WriteError(file, "renaming " + temporary.string() + " over it", errno);
        }
    } catch (...) {
        // unlink leaves a directory in the way alone (EISDIR), so only our own leftover goes.
        ::unlink(temporary.c_str());
        throw;
    }
    const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    SyncDirectory(directory, file);
}

}  // namespace engine

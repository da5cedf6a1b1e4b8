/*
 * Reads a file into memory within a size limit and reports what went wrong as an outcome with a
 * short reason. The file is opened first and then examined through its descriptor, so kind, size
 * and contents belong to the same file even if the path is replaced meanwhile. The reported size
 * only sets the first buffer; the end is where read returns 0.
 */
#include "engine/platform/RegularFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

FileReadResult Failure(FileReadResult::Outcome outcome, std::string problem) {
    FileReadResult result;
    result.outcome = outcome;
    result.problem = std::move(problem);
    return result;
}

// Closes the descriptor on every return path of the reader. It cannot be copied, since two copies
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int value) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
    int Get() const { return value; }

private:
    int value;
};

}  // namespace

FileReadResult ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    using Outcome = FileReadResult::Outcome;
    // Non-blocking, so that opening a named pipe returns at once and is refused below.
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (descriptor.Get() < 0) {
        const int error = errno;
        // Only ENOENT counts as missing. A denied permission must come out as Failed, or a caller
        // would start afresh as if no file existed.
        if (error == ENOENT) return Failure(Outcome::Missing, std::strerror(error));
        return Failure(Outcome::Failed, std::strerror(error));
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0) return Failure(Outcome::Failed, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Failure(Outcome::NotRegular, KindOf(status.st_mode));
    const std::string tooLarge = "it is larger than " + ByteCountText(maxBytes);
    // Refused before a buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Failure(Outcome::TooLarge, tooLarge);

    FileReadResult result;
    // The file may grow while it is read, so the bound is kept while reading too.
    result.contents.resize(static_cast<std::size_t>(status.st_size) + 1);
    // The extra byte lets an unchanged file end without another resize: 100 bytes get a buffer of
    // 101, and the read after the hundredth byte returns 0.
    std::size_t filled = 0;
    while (true) {
        if (filled == result.contents.size()) {
            if (filled > maxBytes) return Failure(Outcome::TooLarge, tooLarge);
            // Grows to at most maxBytes + 1, the one byte that proves the file too large. With a
            // limit of 10000, a full buffer of 101 becomes 4298 and then 10001. As filled is at
            // most maxBytes here, the buffer gains room, and read is not asked for zero bytes,
            // which would look like the end.
            result.contents.resize(std::min(maxBytes + 1, filled * 2 + 4096));
        }
        const ssize_t count =
            ::read(descriptor.Get(), result.contents.data() + filled, result.contents.size() - filled);
        if (count < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            return Failure(Outcome::Failed, std::strerror(errno));
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes) return Failure(Outcome::TooLarge, tooLarge);
    result.contents.resize(filled);
    return result;
}

// Uses a larger unit only when it divides evenly, so nothing is rounded: 2048 gives "2 KiB" but
// 1536 stays "1536 bytes".
std::string ByteCountText(std::size_t bytes) {
    constexpr std::size_t kibibyte = 1024;
    constexpr std::size_t mebibyte = 1024 * kibibyte;
    if (bytes >= mebibyte && bytes % mebibyte == 0) return std::to_string(bytes / mebibyte) + " MiB";
    if (bytes >= kibibyte && bytes % kibibyte == 0) return std::to_string(bytes / kibibyte) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine

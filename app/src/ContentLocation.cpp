/*
 * Picks the content folder by trying the sources in order of precedence. A folder named by the
 * option or the environment must be a directory, or the run stops with an error and does not fall
 * through to the next source. Only the folder next to the executable is passed over quietly when
 * it is missing.
 */
#include "app/src/ContentLocation.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace dronegame {
namespace {

// A failed lookup counts as not a directory, so it ends in this message, which says who chose the
// folder, and not in a filesystem_error.
engine::ContentRoot RequireDirectory(engine::ContentRoot root, const std::string& chosenBy) {
    std::error_code error;
    if (!std::filesystem::is_directory(root.Directory(), error)) {
        throw std::runtime_error("the content directory " + root.Directory().string() + " (" + chosenBy +
                                 ") is not a directory");
    }
    return root;
}

}  // namespace

engine::ContentRoot ChooseContentRoot(const std::optional<std::filesystem::path>& given,
                                      const std::filesystem::path& executableDirectory) {
    if (given) return RequireDirectory(engine::ContentRoot(*given), "from --content");
    const char* overridden = std::getenv("DRONE_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (overridden != nullptr && *overridden != '\0') {
        return RequireDirectory(engine::ContentRoot(overridden), "from DRONE_CONTENT_DIR");
    }
    std::error_code error;
    // Without the test for empty, an unknown executable folder would make this look for "content"
    // in the working directory.
    if (!executableDirectory.empty() &&
        std::filesystem::is_directory(executableDirectory / "content", error)) {
        return engine::ContentRoot(executableDirectory / "content");
    }
    return RequireDirectory(engine::ContentRoot::SourceTree(),
                            "the source tree's; pass --content DIR to read it from elsewhere");
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace dronegame

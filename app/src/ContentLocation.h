#pragma once

// Where one run reads the game's content from: the folder the command line names, else DRONE_CONTENT_DIR,
// else an installed content/ next to the executable, else the source tree's content/.

#include <filesystem>
#include <optional>

#include "engine/content/ContentRoot.h"

namespace dronegame {

// Throws std::runtime_error when the chosen folder is not a directory, naming it and who chose it.
engine::ContentRoot ChooseContentRoot(const std::optional<std::filesystem::path>& given,
                                      const std::filesystem::path& executableDirectory);

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ExecutableDirectory();

}  // namespace dronegame

#pragma once

// What the command line asks of one run: headless or in a window, how many frames, which scripted input,
// where saves and content live, the random seed, a screenshot to write, and whether the state machines
// are logged.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace dronegame {

struct AppOptions {
    bool headless = false;
    // No limit: run until a scripted quit, the window closes or a stop signal.
    std::optional<int> frames;
    std::optional<std::filesystem::path> inputFile;
    // None: the user's data folder.
    std::optional<std::filesystem::path> dataDirectory;
    // None: a fresh seed in a window, 0 headless, so headless runs repeat.
    std::optional<std::uint32_t> seed;
    // Renders the frames offscreen and writes the last one as a PNG.
    std::optional<std::filesystem::path> screenshotFile;
    // None: DRONE_CONTENT_DIR, the content/ next to the executable, else the source tree's.
    std::optional<std::filesystem::path> contentDirectory;
    // Headless: every state machine's first state and transitions go to the log.
    bool logStateMachines = false;

    friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

}  // namespace dronegame

#pragma once

// What the executable tells its caller: a clean run, a failed one (content, saves, a frame's error), or
// options it could not use.

namespace dronegame {

struct ExitCode {
    static constexpr int success = 0;
    static constexpr int failure = 1;
    static constexpr int badOptions = 2;
};

}  // namespace dronegame

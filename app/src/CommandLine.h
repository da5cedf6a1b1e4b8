#pragma once

// Reads the executable's arguments into AppOptions: a run, a request for help, or an error whose message
// says which argument is wrong and why.

#include <string>
#include <string_view>
#include <vector>

#include "app/src/AppOptions.h"

namespace dronegame {

struct CommandLine {
    enum class Outcome { Run, Help, Error };

    Outcome outcome = Outcome::Run;
    AppOptions options;
    // The error, for Outcome::Error.
    std::string message;

    // Success for a run or help, bad options for an error.
    int ExitCode() const;
};

// Options take their value as the next argument or after '=' ("--frames 60", "--frames=60").
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(std::string_view programName);

}  // namespace dronegame

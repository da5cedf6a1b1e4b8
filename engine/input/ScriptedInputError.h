#pragma once

// A scripted input stream that cannot be read or played: the message names the stream, the line and,
// while playing, the frame and the path at fault.

#include <stdexcept>
#include <string>

namespace engine {

class ScriptedInputError : public std::runtime_error {
public:
    explicit ScriptedInputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine

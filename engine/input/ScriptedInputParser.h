#pragma once

// Reads the scripted input stream: JSON lines, one event per line, each with its "frame" and exactly
// one of "touch", "press", "release", "click", "drag", "key", "quit", "pause" or "resume" (the
// application sent to the background and back). Blank lines are skipped.
// Events come back sorted by frame, keeping the stream's order within a frame. Anything malformed is a
// ScriptedInputError "<source>:<line>: <what is wrong>".

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine {

std::vector<ScriptedInputEvent> ParseScriptedInput(std::istream& stream, std::string_view sourceName);
std::vector<ScriptedInputEvent> ParseScriptedInputText(std::string_view text, std::string_view sourceName);
std::vector<ScriptedInputEvent> ParseScriptedInputFile(const std::filesystem::path& file);

}  // namespace engine

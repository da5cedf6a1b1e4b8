#pragma once

#include <functional>
#include <string>

namespace Brisko::Fsm {

// Where the library writes its report lines (the debugging condition's results); stderr until the engine
// routes it.
using LogSink = std::function<void(const std::string& line)>;

// An empty sink restores the default (one line on stderr).
void SetLogSink(LogSink sink);

void WriteLogLine(const std::string& line);

}  // namespace Brisko::Fsm

/*
 * Records log lines by standing in as the thread's sink between construction and destruction.
 * Entries own copies of the text, because a line arrives only as a view.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

LogCapture::LogCapture() : previous(Log::ExchangeSink(this)) {}

// Reinstates the sink found at construction, so nested captures must end in reverse order, on the
// thread that made them.
LogCapture::~LogCapture() {
    Log::ExchangeSink(previous);
}

void LogCapture::Write(LogLevel level, std::string_view line) {
    entries.push_back({level, std::string(line)});
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const auto& entry : entries) lines.push_back(entry.line);
    return lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.line.find(fragment) != std::string::npos; });
}

}  // namespace engine

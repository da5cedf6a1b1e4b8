#pragma once

// Collects this thread's log lines for as long as it lives (tests read them back); captures nest.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ILogSink.h"

namespace engine {

class LogCapture : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string line;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() override;

    void Write(LogLevel level, std::string_view line) override;

    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
    ILogSink* previous;
};

}  // namespace engine

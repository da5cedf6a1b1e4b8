#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Where log lines go: stderr by default, a capture in tests.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace engine

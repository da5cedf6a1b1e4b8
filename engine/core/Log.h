#pragma once

// The engine log: one plain line per message, to stderr unless this thread has a sink (a LogCapture).
// An ambient engine service like the current scheduler, since plain services log as well as components.

#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ILogSink.h"

namespace engine {

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces {0}, {1}, ... by the arguments' texts (booleans are "True"/"False", reals the shortest text
    // that reads back the same); "{{" and "}}" are literal braces. A placeholder
    // without an argument or an unclosed brace is an error naming the format.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::vector<std::string> texts{Text(args)...};
        return FormatTexts(format, texts);
    }

    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(char value) { return std::string(1, value); }
    static std::string Text(const char* value) { return value; }
    static std::string Text(std::string_view value) { return std::string(value); }
    static std::string Text(const std::string& value) { return value; }
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) static std::string
        Text(T value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<T, std::string_view> &&
             requires(std::ostream & out, const T& value) { out << value; }) static std::string
        Text(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

private:
    friend class LogCapture;

    static std::string FormatTexts(std::string_view format, const std::vector<std::string>& texts);
    // Installs a sink for this thread (null restores stderr) and returns the previous one.
    static ILogSink* ExchangeSink(ILogSink* sink);
};

}  // namespace engine

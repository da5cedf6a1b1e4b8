/*
 * Sends each log line to this thread's sink or to stderr, and expands numbered placeholders. A
 * sink receives the level and the bare line; stderr gets the line with a newline and no level.
 * FormatTexts walks the format once, so braces inside an inserted text are copied as they are and
 * never expanded again.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// One pointer per thread, so a sink installed on one thread leaves the output of the others alone.
thread_local ILogSink* currentSink = nullptr;

std::runtime_error FormatError(std::string_view format, std::string_view what) {
    return std::runtime_error("Log::Format(\"" + std::string(format) + "\"): " + std::string(what));
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (currentSink) {
        currentSink->Write(level, line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

ILogSink* Log::ExchangeSink(ILogSink* sink) {
    ILogSink* previous = currentSink;
    currentSink = sink;
    return previous;
}

std::string Log::FormatTexts(std::string_view format, const std::vector<std::string>& texts) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A lone '}' is accepted as text, so "}" and "}}" both print one brace.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatError(format, "unclosed '{'");
        const std::string_view digits = format.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The end pointer check rejects trailing characters: "{1x}" parses as 1 but stops at the
        // x. "{}" fails as empty.
        if (digits.empty() || parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) {
            throw FormatError(format, "'{" + std::string(digits) + "}' is not a placeholder index");
        }
        if (index >= texts.size()) {
            throw FormatError(format, "placeholder {" + std::to_string(index) + "} has no argument (" +
                                          std::to_string(texts.size()) + " given)");
        }
        out += texts[index];
        // Moves to the closing brace, which the loop's increment then steps over; otherwise the
        // digits would be copied too.
        i = close;
    }
    return out;
}

}  // namespace engine

/*
 * Sends report lines to one process-wide replaceable function, with stderr as the default.
 */
#include "state-machines/Fsm/LogSink.h"

#include <iostream>
#include <utility>

namespace Brisko::Fsm {
namespace {

void WriteToStderr(const std::string& line) {
    std::cerr << line << '\n';
}

LogSink& CurrentSink() {
    // Initialised on first use, so logging works even during static initialisation elsewhere.
    static LogSink sink = WriteToStderr;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    CurrentSink() = sink ? std::move(sink) : LogSink(WriteToStderr);
}

void WriteLogLine(const std::string& line) {
    CurrentSink()(line);
}

}  // namespace Brisko::Fsm

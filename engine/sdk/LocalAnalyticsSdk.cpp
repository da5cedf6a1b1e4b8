/*
 * Turns analytics events into one-line JSON records. ReportEvent first rejects repeated parameter
 * keys, then keeps the event in memory and passes the text from EventLine to Append, while
 * SendBuffer counts the send and appends a fixed flush line. Append does nothing when the object
 * was built without a directory, so both constructors share the same path.
 */
#include "engine/sdk/LocalAnalyticsSdk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view analyticsFileName = "analytics.jsonl";
constexpr std::string_view flushLine = R"({"flush": true})";

// Replaces broken UTF-8 rather than failing: an analytics line is not worth stopping the game for.
std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonValueText(const AnalyticsValue& value) {
    // The visitor sees the held type itself, so a bool is written as true or false and not as 1 or
    // 0.
    return std::visit([](const auto& held) { return JsonText(nlohmann::json(held)); }, value);
}

}  // namespace

LocalAnalyticsSdk::LocalAnalyticsSdk(const DataDirectory& directory)
    : file(directory.FilePath(analyticsFileName)) {}

LocalAnalyticsSdk::LocalAnalyticsSdk() = default;

std::string LocalAnalyticsSdk::EventLine(const std::string& name, const AnalyticsParams& params) {
    // Written by hand for the documented spacing, which the JSON library's compact form lacks.
    std::string line = R"({"event": )" + JsonText(name) + R"(, "params": {)";
    bool first = true;
    for (const auto& [key, value] : params) {
        if (!first) line += ", ";
        first = false;
        line += JsonText(key) + ": " + JsonValueText(value);
    }
    return line + "}}";
}

void LocalAnalyticsSdk::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    // The views point into params, which outlives the set. The check runs before anything is
    // stored, so a rejected event leaves neither a record nor a line.
    std::set<std::string_view> keys;
    for (const auto& entry : params) {
        if (!keys.insert(entry.first).second) {
            throw std::invalid_argument("LocalAnalyticsSdk::ReportEvent: the event \"" + name +
                                        "\" has the parameter \"" + entry.first + "\" twice");
        }
    }
    events.push_back({name, params});
    Append(EventLine(name, params));
}

void LocalAnalyticsSdk::SendBuffer() {
    ++sendCount;
    Append(std::string(flushLine));
}

void LocalAnalyticsSdk::Append(const std::string& line) const {
    if (!file) return;
    std::ofstream stream(*file, std::ios::app | std::ios::binary);
    if (stream) stream << line << '\n';
    // Pushes buffered bytes out now, so a failed write shows in the stream state tested next.
    stream.flush();
    if (!stream)
        Log::Error("LocalAnalyticsSdk: cannot append to " + file->string() + ": " + std::strerror(errno));
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataDirectory.h"
#include "engine/sdk/IAnalyticsSdk.h"

namespace engine {

// An analytics event as the local SDK received it.
struct RecordedAnalyticsEvent {
    std::string name;
    AnalyticsParams params;

    bool operator==(const RecordedAnalyticsEvent&) const = default;
};

// Analytics without a network: each event becomes a line of analytics.jsonl in the data directory,
// {"event": "level_start", "params": {"level_number": 1, ...}}, and each send a line {"flush": true}.
// Events are also kept in memory for tests.
class LocalAnalyticsSdk final : public IAnalyticsSdk {
public:
    // Appends to analytics.jsonl in the directory; a failed append is logged and the run goes on.
    explicit LocalAnalyticsSdk(const DataDirectory& directory);
    // Keeps events in memory only.
    LocalAnalyticsSdk();

    // Throws std::invalid_argument when a parameter key appears twice.
    void ReportEvent(const std::string& name, const AnalyticsParams& params) override;
    void SendBuffer() override;

    const std::vector<RecordedAnalyticsEvent>& Events() const { return events; }
    std::size_t SendCount() const { return sendCount; }

    // The JSON line written for an event.
    static std::string EventLine(const std::string& name, const AnalyticsParams& params);

private:
    void Append(const std::string& line) const;

    std::optional<std::filesystem::path> file;
    std::vector<RecordedAnalyticsEvent> events;
    std::size_t sendCount = 0;
};

}  // namespace engine

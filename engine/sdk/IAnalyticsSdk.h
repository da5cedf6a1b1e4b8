#pragma once

#include <string>

#include "engine/sdk/SdkTypes.h"

namespace engine {

// The analytics SDK that collects named events for the dashboards.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // Buffers one event; parameter keys must be unique within it.
    virtual void ReportEvent(const std::string& name, const AnalyticsParams& params) = 0;
    // Sends the buffered events.
    virtual void SendBuffer() = 0;
};

}  // namespace engine

#pragma once

// The values the SDK stand-ins hand over: ad event information and analytics parameters.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// What the ad-mediation SDK tells about an ad in its callbacks.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;  // as given to show; empty before a show
    double revenue = 0.0;   // only in the revenue-paid callback
};

// Why a load or a display failed.
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// The reward that a rewarded ad grants once it was watched.
struct AdReward {
    std::string label;
    int amount = 0;
};

// One analytics parameter value: an integer, a text or a boolean.
using AnalyticsValue = std::variant<int, std::string, bool>;

// An analytics event's parameters in the order they were added, which is the order delivered.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace engine

#pragma once

// The values of the rewarded-ad service: the payload of its three ad events, the ad kinds and the
// loading stages of the rewarded unit, and the texts analytics reads from the events.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Scripts::Services {

enum class AdsType : std::int32_t { Reward = 0 };

enum class AdsLoadingStage : std::int32_t { Loading = 0, ReadyToShow = 1 };

struct AdsEventName {
    static constexpr std::string_view Rewarded = "rewarded";
};

struct AdsWatchResult {
    static constexpr std::string_view Watched = "watched";
    static constexpr std::string_view Canceled = "canceled";
};

// What one ad event reports; analytics turns it into its ad events.
struct AdsEventData {
    std::string Placement;
    std::string AdsType;
    // Whether the ad was ready when the request was made; false in the close event.
    bool AvailabilityResult = false;
    // Close event only: watched or canceled.
    std::optional<std::string> WatchResult;
    // Whether the device could reach the internet at that moment.
    bool Connection = false;

    bool operator==(const AdsEventData&) const = default;
};

}  // namespace Game::Scripts::Services

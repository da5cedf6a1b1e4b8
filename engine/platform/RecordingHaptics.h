#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/IHaptics.h"

namespace engine {

// Haptics with no motor: records what was played and fails on request, for tests and headless runs.
class RecordingHaptics final : public IHaptics {
public:
    void Play(HapticKind kind) override;

    // The next count calls throw HapticsError and play nothing.
    void FailNextCalls(std::size_t count) { failuresLeft = count; }

    // The patterns played, in order; failed calls are not among them.
    const std::vector<HapticKind>& Played() const { return played; }
    std::size_t FailedCount() const { return failedCount; }

private:
    std::vector<HapticKind> played;
    std::size_t failuresLeft = 0;
    std::size_t failedCount = 0;
};

}  // namespace engine

/*
 * Play uses up a requested failure before it records anything: after FailNextCalls(2), two calls
 * throw and the third is the first recorded.
 */
#include "engine/platform/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::Play(HapticKind kind) {
    if (failuresLeft > 0) {
        --failuresLeft;
        ++failedCount;
        throw HapticsError(kind == HapticKind::LightImpact ? "haptics: the light impact could not be played"
                                                           : "haptics: the soft impact could not be played");
    }
    played.push_back(kind);
}

}  // namespace engine

/*
 * Checks that a RecordingHaptics told to fail its next two calls throws HapticsError for exactly
 * those two, leaves them out of Played, counts them in FailedCount and then records again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {

TEST(RecordingHaptics, scripted_failures_throw_play_nothing_and_then_recover) {
    RecordingHaptics haptics;
    haptics.Play(HapticKind::LightImpact);
    haptics.FailNextCalls(2);
    EXPECT_THROW(haptics.Play(HapticKind::SoftImpact), HapticsError);
    EXPECT_THROW(haptics.Play(HapticKind::LightImpact), HapticsError);
    haptics.Play(HapticKind::SoftImpact);

    EXPECT_EQ(haptics.Played(), (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::SoftImpact}));
    EXPECT_EQ(haptics.FailedCount(), 2u);
}

}  // namespace
}  // namespace engine

/*
 * Checks that an application keeps the version it was built with, starts out reachable, and
 * rejects bad settings by throwing std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"

namespace engine {
namespace {

TEST(Application, carries_the_version_it_is_given_and_reachability_is_on_until_turned_off) {
    Application application("3.7.1");
    EXPECT_EQ(application.Version(), "3.7.1");
    EXPECT_TRUE(application.IsInternetReachable());
    application.SetInternetReachable(false);
    EXPECT_FALSE(application.IsInternetReachable());
}

TEST(Application, refuses_an_empty_version) {
    EXPECT_THROW(Application(""), std::invalid_argument);
}

TEST(Application, refuses_a_frame_rate_that_is_not_positive) {
    Application application("1.0");
    application.SetTargetFrameRate(30);
    EXPECT_THROW(application.SetTargetFrameRate(0), std::invalid_argument);
    EXPECT_THROW(application.SetTargetFrameRate(-60), std::invalid_argument);
    // The accepted 30 has to survive both refusals, so a bad rate must be rejected before it is
    // stored.
    EXPECT_EQ(application.TargetFrameRate(), 30);
}

}  // namespace
}  // namespace engine

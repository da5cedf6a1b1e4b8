/*
 * Drives LocalSocialSdk through a hand-stepped scheduler and checks when its callbacks arrive.
 * Init registers both callbacks, which append to events, and nothing is delivered until NextFrame
 * advances the scheduler; hide and show requests wait in the same way and arrive in request order.
 * HideGame before Init throws instead, and activation after a failed initialisation adds a log
 * entry and leaves the count at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Scheduler.h"
#include "engine/sdk/LocalSocialSdk.h"

namespace engine {
namespace {

class LocalSocialSdkTest : public ::testing::Test {
protected:
    LocalSocialSdkTest() : scope(scheduler) {}

    void NextFrame() {
        ++frame;
        scheduler.Advance(frame / 60.0, frame / 60.0, frame);
    }

    void Init() {
        sdk.Init(
            [this] { events.push_back(sdk.IsInitialized() ? "done, initialised" : "done, not initialised"); },
            [this](bool isGameShown) { events.push_back(isGameShown ? "shown" : "hidden"); });
    }

    // The scope is built from the scheduler, so the scheduler must be declared first; it then also
    // outlives the scope, since members are destroyed in reverse order.
    Scheduler scheduler;
    CurrentSchedulerScope scope;
    LogCapture log;
    LocalSocialSdk sdk;
    std::vector<std::string> events;
    std::uint64_t frame = 0;
};

TEST_F(LocalSocialSdkTest, init_completes_at_the_next_advance_and_hide_show_are_delivered_later) {
    Init();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk.IsInitialized());
    NextFrame();
    EXPECT_EQ(events, std::vector<std::string>{"done, initialised"});

    sdk.HideGame();
    sdk.ShowGame();
    EXPECT_EQ(events.size(), 1u);
    NextFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"done, initialised", "hidden", "shown"}));

    sdk.ActivateApp();
    EXPECT_EQ(sdk.ActivationCount(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalSocialSdkTest, failed_init_still_calls_back_and_activation_is_logged_not_counted) {
    sdk.SetInitializationSucceeds(false);
    Init();
    NextFrame();
    EXPECT_EQ(events, std::vector<std::string>{"done, not initialised"});
    sdk.ActivateApp();
    EXPECT_EQ(sdk.ActivationCount(), 0u);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(LocalSocialSdkTest, hiding_before_init_is_a_scripting_error) {
    EXPECT_THROW(sdk.HideGame(), std::logic_error);
}

}  // namespace
}  // namespace engine

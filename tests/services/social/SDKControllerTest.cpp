/*
 * Runs SDKController against the local social SDK and a stepped world, checking how hiding and
 * showing the game change the time scale and what a failed initialisation leaves behind. Tests set
 * the SDK's outcome before Start, which constructs, initialises and steps the world twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "services/social/SDKController.h"

namespace Game::Scripts::Testing {
namespace {

class SocialStartUp : public ::testing::Test {
protected:
    void Start() {
        controller.Construct(sdk, world.GetTime());
        const auto current = world.MakeCurrent();
        controller.Initialize();
        world.Step(2);
    }

    engine::LogCapture log;
    engine::World world;
    engine::LocalSocialSdk sdk;
    SDKController controller;
};

TEST_F(SocialStartUp, hiding_stops_game_time_and_showing_sets_the_scale_to_exactly_one) {
    Start();
    EXPECT_EQ(sdk.ActivationCount(), 1u);
    // Starting from 0.25 tells a fixed scale of 1 apart from a restored earlier one: it goes 0.25,
    // 0, then 1.
    world.GetTime().SetTimeScale(0.25f);
    {
        const auto current = world.MakeCurrent();
        sdk.HideGame();
    }
    world.Step(2);
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    {
        const auto current = world.MakeCurrent();
        sdk.ShowGame();
    }
    world.Step(2);
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
}

TEST_F(SocialStartUp, a_failed_initialisation_is_logged_once_and_activates_nothing) {
    sdk.SetInitializationSucceeds(false);
    Start();
    // Thirty more steps leave time for a second attempt, which the InitCount check would catch.
    world.Step(30);
    EXPECT_EQ(sdk.ActivationCount(), 0u);
    EXPECT_EQ(sdk.InitCount(), 1u);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("failed to initialise") != std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace Game::Scripts::Testing

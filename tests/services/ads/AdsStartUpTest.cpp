/*
 * Drives the ads service through AdsFixture from start-up to a loaded rewarded ad, checking SDK
 * calls, loading stage, journal and log on the way. Each test prepares its input first, then
 * starts the service and advances simulated time with RunSeconds, because the SDK answers only
 * after the delays in testTimings. Two parameterised suites cover the debugger switch and settings
 * that leave ads unconfigured; the other tests cover retry delays and an SDK that outlives the
 * service.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/services/ads/AdsFixture.h"

namespace Game::Scripts::Services::Testing {
namespace {

TEST_F(AdsFixture, starts_the_sdk_with_the_accounts_key_then_loads_the_rewarded_unit_and_logs_no_key) {
    Start();
    // The whole list is compared, so the order counts and a load requested before initialisation
    // would fail here.
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"RegisterInitializedHandler", "SetSdkKey",
                                                     "SetIsAgeRestrictedUser(false)", "Initialize"}));
    EXPECT_TRUE(sdk.HasSdkKey());
    EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::Loading);

    // The extra 0.05 s, three frames of 1/60 s, carries the clock past the initialised callback
    // but leaves the load it triggers unfinished.
    RunSeconds(testTimings.initialize + 0.05);
    EXPECT_EQ(SdkCalls("RegisterRewardedAdHandlers"), 1);
    EXPECT_EQ(SdkCalls(rewardedLoad), 1);
    EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::Loading);
    EXPECT_FALSE(ads->IsRewardedAvailable());

    RunSeconds(testTimings.load);
    EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::ReadyToShow);
    EXPECT_TRUE(ads->IsRewardedAvailable());
    EXPECT_EQ(journal, std::vector<std::string>{"loaded"});

    EXPECT_TRUE(log.Contains("the ad SDK is initialised"));
    EXPECT_TRUE(log.Contains("Reward initialize"));
    // The first 16 characters are searched for as well, so a line that logs a shortened key also
    // fails.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find(validSdkKey), std::string::npos) << line;
        EXPECT_EQ(line.find(validSdkKey.substr(0, 16)), std::string::npos) << line;
    }
}

struct DebuggerCase {
    const char* name;
    bool isDebug;
    bool opens;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const DebuggerCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class MediationDebugger : public AdsFixture, public ::testing::WithParamInterface<DebuggerCase> {};

TEST_P(MediationDebugger, opens_only_in_a_debug_build_with_is_debug_set) {
    config.isDebug = GetParam().isDebug;
    Start();
    RunSeconds(testTimings.initialize + 0.05);
    EXPECT_EQ(SdkCalls("ShowMediationDebugger"), GetParam().opens ? 1 : 0);
}

// The second case expects AdsController::DebugBuild itself, so the same test asks for one call in
// a debug build and none in other builds.
INSTANTIATE_TEST_SUITE_P(Cases, MediationDebugger,
                         ::testing::Values(DebuggerCase{"is_debug_off", false, false},
                                           DebuggerCase{"is_debug_on", true, AdsController::DebugBuild}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnconfiguredCase {
    const char* name;
    std::string settingsText;  // empty: no settings file
    std::string secret;        // a value that must never reach the log
};

void PrintTo(const UnconfiguredCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class UnconfiguredAds : public AdsFixture, public ::testing::WithParamInterface<UnconfiguredCase> {};

TEST_P(UnconfiguredAds, log_one_line_without_the_value_never_start_the_sdk_and_report_no_ad) {
    Start(GetParam().settingsText);
    // This wait gives a wrongly started SDK time to make its calls; the one after the show lets
    // late callbacks reach the journal.
    RunSeconds(2.0);
    ShowWithActions("Rw_kamikaze_game");
    RunSeconds(2.0);

    EXPECT_TRUE(sdk.Calls().empty()) << ::testing::PrintToString(sdk.Calls());
    EXPECT_FALSE(ads->IsRewardedAvailable());
    EXPECT_EQ(journal, (std::vector<std::string>{"available Rw_kamikaze_game false", "onFail"}));

    std::vector<std::string> adsLines;
    for (const auto& line : log.Lines()) {
        // An empty text is found at position 0 of every line, so cases without a secret must skip
        // this search.
        if (!GetParam().secret.empty()) {
            EXPECT_EQ(line.find(GetParam().secret), std::string::npos) << line;
        }
        if (line.find("Attribution") == std::string::npos) adsLines.push_back(line);
    }
    // Stops the test unless exactly one line is left, which also keeps adsLines[0] below from
    // reading an empty vector.
    ASSERT_EQ(adsLines.size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_NE(adsLines[0].find("Ads are not configured"), std::string::npos) << adsLines[0];
}

const std::string shortKey = "Short_key-that-is-not-86-characters";
const std::string upperCaseUnit = "0123456789ABCDEF";

// The last two cases put the valid key into settings that are refused, so the refusal must not
// quote it. The not_json text lacks its closing quote and brace.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnconfiguredAds,
    ::testing::Values(UnconfiguredCase{"no_settings_file", "", ""},
                      UnconfiguredCase{"the_template", "{\"adSdkKey\": \"REPLACE-WITH-THE-KEY\"}", ""},
                      UnconfiguredCase{"short_key", AdSettingsText(shortKey, validAdUnit), shortKey},
                      UnconfiguredCase{"upper_case_unit", AdSettingsText(validSdkKey, upperCaseUnit),
                                       validSdkKey},
                      UnconfiguredCase{"not_json", "{\"adSdkKey\": \"" + validSdkKey, validSdkKey}),
    [](const auto& info) { return std::string(info.param.name); });

// Failed loads in a row wait 2, 4, 8, 16, 32, then 64 s; a load that succeeds starts the table again.
TEST_F(AdsFixture, failed_loads_retry_after_the_table_delays_on_unscaled_time_while_time_stands_still) {
    // The last delay appears three times to show that the wait stays at 64 s. With eight failures
    // set up, the first load and seven retries fail and the eighth retry succeeds.
    const std::vector<double> table = {2, 4, 8, 16, 32, 64, 64, 64};
    sdk.FailNextLoads(static_cast<int>(table.size()));
    // With the scale at zero, a retry timed on scaled time would never come due.
    world.GetTime().SetTimeScale(0.0f);

    std::vector<double> failedAt;
    engine::RewardedAdHandlers watcher;
    watcher.onLoadFailed = [&](const std::string&, const engine::AdErrorInfo&) {
        failedAt.push_back(world.GetTime().UnscaledTimeSinceStart());
        EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::Loading);
    };
    Start();
    RunSeconds(testTimings.initialize + 0.05);
    // Called after the service's own handlers, which register when the SDK is initialised.
    sdk.RegisterRewardedAdHandlers(watcher);

    // Steps until the service asks for another load, and says when (unscaled seconds).
    int loadsSeen = SdkCalls(rewardedLoad);
    const auto nextLoadAt = [&] {
        // The eight delays add up to 254 s, so the 1000 s limit is reached only when no further
        // load is requested, and it keeps the loop from running forever.
        while (world.GetTime().UnscaledTimeSinceStart() < 1000.0) {
            world.Step();
            if (SdkCalls(rewardedLoad) > loadsSeen) break;
        }
        loadsSeen = SdkCalls(rewardedLoad);
        return world.GetTime().UnscaledTimeSinceStart();
    };
    // Time moves in whole frames, so a retry may be seen up to one frame away from its exact
    // delay; the 1e-9 added below absorbs rounding.
    const double frame = 1.0 / 60.0;
    std::vector<double> waited;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double loadAt = nextLoadAt();
        // One more failure must have been recorded before each retry, which also makes failedAt[i]
        // valid on the next line.
        ASSERT_EQ(failedAt.size(), i + 1) << "retry " << i + 1;
        waited.push_back(loadAt - failedAt[i]);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_NEAR(waited[i], table[i], frame + 1e-9) << "retry " << i + 1;
    }
    EXPECT_EQ(world.GetTime().TimeSinceStart(), 0.0) << "scaled time moved";

    RunSeconds(testTimings.load + 0.05);
    ASSERT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::ReadyToShow);

    // After a success the next failure waits 2 s again.
    Show("Rw_kamikaze_game");
    // The ad being shown is already loaded, so this failure hits the reload made when it closes.
    // Clearing failedAt makes that failure entry 0.
    sdk.FailNextLoads(1);
    failedAt.clear();
    nextLoadAt();  // the reload when the ad closes
    const double retryAt = nextLoadAt();
    ASSERT_EQ(failedAt.size(), 1u);
    EXPECT_NEAR(retryAt - failedAt[0], 2.0, frame + 1e-9);
}

TEST_F(AdsFixture, the_sdk_outliving_the_service_never_calls_into_it) {
    StartWithReadyAd();
    Show("Rw_kamikaze_game");
    sdk.FailNextLoads(1);
    journal.clear();
    ads.reset();
    // Long enough for the ad to end, a reload to fail and the 2 s retry to come due, with a second
    // to spare, if anything still reacted to the SDK.
    RunSeconds(testTimings.watch + testTimings.load + 3.0);
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
}

}  // namespace
}  // namespace Game::Scripts::Services::Testing

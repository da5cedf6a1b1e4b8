/*
 * Drives the local ad SDK through initialising, loading and showing rewarded ads, and checks which
 * callbacks it delivers and when. The SDK queues its callbacks on the current scheduler, which the
 * fixture advances by hand, one frame at a time. The handlers turn each callback into a line of
 * text stamped with the frame number, so a test can compare both the sequence and the spacing.
 * Most tests first bring the SDK to a ready ad, then clear the record and act.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Scheduler.h"
#include "engine/sdk/LocalAdMediationSdk.h"

namespace engine {
namespace {

constexpr const char* adUnit = "0123456789abcdef";
constexpr double frameSeconds = 1.0 / 60.0;

// One callback as text, with the frame in which it arrived.
struct Delivered {
    std::string what;
    std::uint64_t frame;
};

class LocalAdMediationSdkTest : public ::testing::Test {
protected:
    LocalAdMediationSdkTest() : scope(scheduler) { MakeSdk(); }

    // Registers the handlers but sets no key and does not initialise, so tests can also cover
    // those states.
    void MakeSdk() {
        // In order: 0.1 s until the initialised notice, 0.5 s for a load, no extra delay before an
        // ad is displayed, and 1 s of watching before the reward.
        sdk = std::make_unique<LocalAdMediationSdk>(LocalAdTimings{0.1, 0.5, 0.0, 1.0});
        sdk->RegisterInitializedHandler([this] { Record("initialized"); });
        RewardedAdHandlers handlers;
        handlers.onLoaded = [this](const std::string& unit, const AdInfo&) { Record("loaded " + unit); };
        handlers.onLoadFailed = [this](const std::string& unit, const AdErrorInfo& error) {
            Record("load failed " + unit + " " + std::to_string(error.code));
        };
        handlers.onDisplayed = [this](const std::string&, const AdInfo& info) {
            Record("displayed " + info.placement);
        };
        handlers.onClicked = [this](const std::string&, const AdInfo&) { Record("clicked"); };
        handlers.onRevenuePaid = [this](const std::string&, const AdInfo& info) {
            // The text depends on the amount, so an expected "revenue paid" also proves that the
            // revenue was above zero.
            Record(info.revenue > 0.0 ? "revenue paid" : "revenue paid without revenue");
        };
        handlers.onHidden = [this](const std::string&, const AdInfo& info) {
            Record("hidden " + info.placement);
        };
        handlers.onDisplayFailed = [this](const std::string&, const AdErrorInfo& error, const AdInfo& info) {
            Record("display failed " + info.placement + " " + std::to_string(error.code));
        };
        handlers.onRewardReceived = [this](const std::string&, const AdReward& reward, const AdInfo&) {
            Record("reward " + std::to_string(reward.amount));
        };
        sdk->RegisterRewardedAdHandlers(handlers);
    }

    void Record(const std::string& what) { delivered.push_back({what, frame}); }

    // Scaled time stands still, as while the game is paused behind an ad.
    void NextFrame() {
        // Counted up before the scheduler advances, so callbacks run by Advance are stamped with
        // the frame they belong to. With scaled time fixed at 0, a delay measured in scaled time
        // would never end.
        ++frame;
        unscaledNow += frameSeconds;
        scheduler.Advance(0.0, unscaledNow, frame);
    }

    // Runs whole frames until the time is covered: 0.05 s is 3 frames, 0.6 s is 36. The small
    // margin in the loop absorbs rounding from adding 1/60 repeatedly, which could otherwise cost
    // one frame too many.
    void RunSeconds(double seconds) {
        const double end = unscaledNow + seconds;
        while (unscaledNow < end - 1e-9) NextFrame();
    }

    // Leaves an ad ready and the record empty. The waits are a little longer than the 0.1 s and
    // 0.5 s delays. A failed assertion returns from this helper only, so the calling test would
    // carry on.
    void InitializeAndLoad() {
        sdk->SetSdkKey(std::string(86, 'k'));
        sdk->Initialize();
        RunSeconds(0.2);
        sdk->LoadRewardedAd(adUnit);
        RunSeconds(0.6);
        ASSERT_TRUE(sdk->IsRewardedAdReady(adUnit));
        delivered.clear();
    }

    std::vector<std::string> What() const {
        std::vector<std::string> names;
        for (const auto& entry : delivered) names.push_back(entry.what);
        return names;
    }

    // Declaration order matters: the scope needs the scheduler, and since members are destroyed in
    // reverse, the SDK goes while its scheduler still exists and is current.
    Scheduler scheduler;
    CurrentSchedulerScope scope;
    std::unique_ptr<LocalAdMediationSdk> sdk;
    std::vector<Delivered> delivered;
    LogCapture log;
    double unscaledNow = 0.0;
    std::uint64_t frame = 0;
};

TEST_F(LocalAdMediationSdkTest, initialised_notice_and_load_arrive_after_their_delays_never_inside_the_call) {
    sdk->SetSdkKey(std::string(86, 'k'));
    sdk->Initialize();
    EXPECT_TRUE(delivered.empty());
    // Halfway through the 0.1 s delay; the next run brings the total to 0.15 s. The load below is
    // checked the same way, at 0.45 s and 0.55 s around its 0.5 s.
    RunSeconds(0.05);
    EXPECT_TRUE(delivered.empty());
    RunSeconds(0.1);
    ASSERT_EQ(What(), std::vector<std::string>{"initialized"});
    EXPECT_TRUE(sdk->IsInitialized());

    sdk->LoadRewardedAd(adUnit);
    EXPECT_EQ(delivered.size(), 1u);
    RunSeconds(0.45);
    EXPECT_FALSE(sdk->IsRewardedAdReady(adUnit));
    RunSeconds(0.1);
    EXPECT_EQ(What(), (std::vector<std::string>{"initialized", std::string("loaded ") + adUnit}));
    EXPECT_TRUE(sdk->IsRewardedAdReady(adUnit));
    EXPECT_FALSE(sdk->IsRewardedAdReady("another-unit"));
}

TEST_F(LocalAdMediationSdkTest, initialise_without_a_key_is_logged_and_never_reported) {
    sdk->Initialize();
    // Ten times the normal delay, so a notice that was merely late would show up.
    RunSeconds(1.0);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].line.find("SDK key"), std::string::npos) << log.Entries()[0].line;
}

TEST_F(LocalAdMediationSdkTest, load_before_initialisation_fails_in_a_later_frame) {
    sdk->LoadRewardedAd(adUnit);
    EXPECT_TRUE(delivered.empty());
    // A single frame is enough: the refusal does not wait for the 0.5 s load time.
    NextFrame();
    EXPECT_EQ(What(), std::vector<std::string>{std::string("load failed ") + adUnit + " " +
                                               std::to_string(LocalAdMediationSdk::notInitializedErrorCode)});
}

// One way a show can go, with the exact callbacks it should produce.
struct ShowCase {
    const char* name;
    AdShowOutcome outcome;
    bool clickAndRevenue;
    std::vector<std::string> expected;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const ShowCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AdShowOutcomes : public LocalAdMediationSdkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowOutcomes, deliver_their_callbacks_in_order_each_in_a_later_frame) {
    InitializeAndLoad();
    sdk->SetShowOutcome(GetParam().outcome);
    sdk->SetReportsClickAndRevenue(GetParam().clickAndRevenue);
    const auto showFrame = frame;
    sdk->ShowRewardedAd(adUnit, "Rw_kamikaze_game");
    EXPECT_TRUE(delivered.empty()) << "a callback ran inside show";
    EXPECT_FALSE(sdk->IsRewardedAdReady(adUnit));

    // Long enough for the 1 s of watching and the close that follows.
    RunSeconds(2.0);
    EXPECT_EQ(What(), GetParam().expected);
    // Guards the front() below, which needs at least one entry.
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.front().frame, showFrame + 1) << "the first callback waits for the next advance only";
    for (std::size_t i = 1; i < delivered.size(); ++i) {
        // Click and revenue reports may share a frame with the callback before them. They are
        // skipped only as the later of a pair; the entry after them is still compared with their
        // frame.
        if (delivered[i].what == "clicked" || delivered[i].what.starts_with("revenue")) continue;
        EXPECT_GT(delivered[i].frame, delivered[i - 1].frame) << delivered[i].what;
    }

    // Holds for every outcome, including an ad closed early and one whose display failed; only a
    // new load makes the unit ready again.
    EXPECT_FALSE(sdk->IsRewardedAdReady(adUnit)) << "a shown ad is used up";
    sdk->LoadRewardedAd(adUnit);
    RunSeconds(0.6);
    EXPECT_TRUE(sdk->IsRewardedAdReady(adUnit));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdShowOutcomes,
    ::testing::Values(ShowCase{"watched_to_end",
                               AdShowOutcome::WatchedToEnd,
                               false,
                               {"displayed Rw_kamikaze_game", "reward 1", "hidden Rw_kamikaze_game"}},
                      ShowCase{"closed_early",
                               AdShowOutcome::ClosedEarly,
                               false,
                               {"displayed Rw_kamikaze_game", "hidden Rw_kamikaze_game"}},
                      ShowCase{"display_failed",
                               AdShowOutcome::DisplayFailed,
                               false,
                               {"display failed Rw_kamikaze_game " +
                                std::to_string(LocalAdMediationSdk::displayFailedErrorCode)}},
                      ShowCase{"watched_with_click",
                               AdShowOutcome::WatchedToEnd,
                               true,
                               {"displayed Rw_kamikaze_game", "clicked", "revenue paid", "reward 1",
                                "hidden Rw_kamikaze_game"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdMediationSdkTest, watched_ad_reports_the_reward_before_the_close) {
    InitializeAndLoad();
    // With an empty placement the recorded texts end in a space, as in "displayed ".
    sdk->ShowRewardedAd(adUnit, "");
    NextFrame();
    const auto displayedFrame = frame;
    RunSeconds(0.9);
    EXPECT_EQ(What(), std::vector<std::string>{"displayed "}) << "the reward waits for the watch time";
    RunSeconds(0.2);
    ASSERT_EQ(What(), (std::vector<std::string>{"displayed ", "reward 1", "hidden "}));
    // One second of watching is 60 frames. The check allows a later frame because summed frame
    // times can fall just short of a full second; the close then follows exactly one frame after
    // the reward.
    EXPECT_GE(delivered[1].frame, displayedFrame + 60);
    EXPECT_EQ(delivered[2].frame, delivered[1].frame + 1);
}

TEST_F(LocalAdMediationSdkTest, showing_without_a_ready_ad_fails_the_display_and_keeps_nothing_pending) {
    InitializeAndLoad();
    sdk->ShowRewardedAd(adUnit, "first");
    // The first show has already taken the ad, so this one fails with the not-ready code. The
    // first show goes on undisturbed to its reward and close.
    sdk->ShowRewardedAd(adUnit, "second");
    RunSeconds(2.0);
    EXPECT_EQ(What(), (std::vector<std::string>{
                          "displayed first",
                          "display failed second " + std::to_string(LocalAdMediationSdk::notReadyErrorCode),
                          "reward 1", "hidden first"}));
}

TEST_F(LocalAdMediationSdkTest, scripted_load_failures_then_a_retry_loads) {
    InitializeAndLoad();
    // Uses up the ready ad first, because loading a unit that is still ready just reports it as
    // loaded.
    sdk->ShowRewardedAd(adUnit, "p");
    RunSeconds(2.0);
    delivered.clear();
    sdk->FailNextLoads(2);
    const std::string failed =
        std::string("load failed ") + adUnit + " " + std::to_string(LocalAdMediationSdk::noFillErrorCode);
    // Three attempts with two calls each give three results, not six: the repeated call neither
    // reports anything nor uses up one of the two scripted failures.
    for (int attempt = 0; attempt < 3; ++attempt) {
        sdk->LoadRewardedAd(adUnit);
        sdk->LoadRewardedAd(adUnit);  // ignored: one load at a time per unit
        RunSeconds(0.6);
    }
    EXPECT_EQ(What(), (std::vector<std::string>{failed, failed, std::string("loaded ") + adUnit}));
    EXPECT_TRUE(sdk->IsRewardedAdReady(adUnit));
}

TEST_F(LocalAdMediationSdkTest, loading_a_ready_ad_reports_loaded_again_but_never_ends_a_show) {
    InitializeAndLoad();
    sdk->LoadRewardedAd(adUnit);
    RunSeconds(0.6);
    EXPECT_EQ(What(), std::vector<std::string>{std::string("loaded ") + adUnit});
    delivered.clear();

    // The load is still pending when the show starts. After 0.6 s its 0.5 s have passed, yet no
    // "loaded" arrives and the unit is not ready, while the ad itself is still being watched.
    sdk->LoadRewardedAd(adUnit);
    sdk->ShowRewardedAd(adUnit, "p");
    RunSeconds(0.6);
    EXPECT_EQ(What(), std::vector<std::string>{"displayed p"});
    EXPECT_FALSE(sdk->IsRewardedAdReady(adUnit));
    RunSeconds(1.0);
    EXPECT_EQ(What(), (std::vector<std::string>{"displayed p", "reward 1", "hidden p"}));
}

TEST_F(LocalAdMediationSdkTest, records_the_calls_without_the_sdk_key) {
    const std::string key(86, 'S');
    sdk->SetSdkKey(key);
    sdk->SetIsAgeRestrictedUser(false);
    sdk->Initialize();
    RunSeconds(0.2);
    sdk->LoadRewardedAd(adUnit);
    RunSeconds(0.6);
    sdk->ShowRewardedAd(adUnit, "");
    sdk->ShowMediationDebugger();
    // The first two entries come from MakeSdk. SetSdkKey is recorded without its argument, and the
    // empty placement leaves ", )" at the end of the show call.
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{
                                "RegisterInitializedHandler", "RegisterRewardedAdHandlers", "SetSdkKey",
                                "SetIsAgeRestrictedUser(false)", "Initialize",
                                std::string("LoadRewardedAd(") + adUnit + ")",
                                std::string("ShowRewardedAd(") + adUnit + ", )", "ShowMediationDebugger"}));
    for (const auto& call : sdk->Calls()) EXPECT_EQ(call.find(key), std::string::npos);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalAdMediationSdkTest, destroying_the_sdk_cancels_its_pending_callbacks) {
    InitializeAndLoad();
    sdk->ShowRewardedAd(adUnit, "p");
    // Destroyed before any frame has run, so even the display callback is still waiting; the
    // scheduler must be left with no entry for it.
    sdk.reset();
    RunSeconds(2.0);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// Uses no fixture, so no scheduler is current. The call throws at once, and the message must name
// the method that was called.
TEST(LocalAdMediationSdk, needs_a_running_scheduler_for_its_callbacks) {
    LocalAdMediationSdk sdk;
    try {
        sdk.LoadRewardedAd(adUnit);
        ADD_FAILURE() << "no error without a scheduler";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("LocalAdMediationSdk::LoadRewardedAd"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine

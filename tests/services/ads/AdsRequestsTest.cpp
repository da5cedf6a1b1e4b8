/*
 * Checks which events and callbacks a rewarded-ad request produces, and in what order. Most tests
 * compare the fixture's journal with an exact list of lines, so an extra, missing or swapped event
 * fails. The first group runs on the local SDK, where stepping the world makes loads and ads
 * finish. The ScriptedAds group fires SDK callbacks by hand to reach orders that timing alone
 * wouldn't give, such as a reward after the close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/services/ads/AdsFixture.h"
#include "tests/services/ads/ScriptedAdSdk.h"

namespace Game::Scripts::Services::Testing {
namespace {

const std::string kamikaze = "Rw_kamikaze_game";
const std::string airstrike = "Rw_airstrike_game";
// Must match the SDK's call record character for character; the second argument is expected to be
// empty.
const std::string rewardedShow = "ShowRewardedAd(" + validAdUnit + ", )";

// One entry of a running story: the action, then the full journal it must leave. Steps build on
// the state left by earlier ones, so their order matters.
struct RequestStep {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
};

// Follows the once-only report per placement. A refusal silences that placement, and both the
// SDK's initialisation and a request that finds an ad ready let all placements report again. The
// last steps run 0.1 s or so after the close, while the 0.5 s reload is still going, so requests
// are refused again.
TEST_F(AdsFixture, reports_unavailability_once_per_placement_until_a_request_finds_an_ad_ready) {
    Start();
    const std::vector<RequestStep> steps = {
        {"before the SDK is initialised", [&] { Show(kamikaze); }, {"available " + kamikaze + " false"}},
        {"the same placement again", [&] { Show(kamikaze); }, {}},
        {"another placement", [&] { Show(airstrike); }, {"available " + airstrike + " false"}},
        {"the SDK initialised, the ad still loading", [&] { RunSeconds(testTimings.initialize + 0.05); }, {}},
        {"initialisation re-armed every placement",
         [&] { Show(kamikaze); },
         {"available " + kamikaze + " false"}},
        {"and reports it once again", [&] { Show(kamikaze); }, {}},
        {"the ad loads", [&] { RunSeconds(testTimings.load); }, {"loaded"}},
        {"a ready request is reported",
         [&] { Show(kamikaze); },
         {"available " + kamikaze + " true", "showing true", "started " + kamikaze + " true"}},
        {"the ad is watched",
         [&] { RunSeconds(testTimings.watch + 0.1); },
         {"showing false", "hide true showing=false stage=Loading", "watch " + kamikaze + " watched false"}},
        {"the ready request re-armed this placement",
         [&] { Show(kamikaze); },
         {"available " + kamikaze + " false"}},
        {"and the other one", [&] { Show(airstrike); }, {"available " + airstrike + " false"}},
        {"each once", [&] { Show(airstrike); }, {}},
    };
    for (const auto& step : steps) {
        // Cleared for each step, so an expectation covers that step's events alone.
        journal.clear();
        step.act();
        EXPECT_EQ(journal, step.expected) << step.what;
    }
}

// Whether the request carries the watched and fail callbacks, which add their own journal lines.
enum class RequestForm { PlacementOnly, WithActions };

struct CloseCase {
    const char* name;
    engine::AdShowOutcome outcome;
    RequestForm form;
    // Journal lines expected from just after the show until 0.1 s past the normal watch time.
    std::vector<std::string> closing;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of CloseCase;
// failures then print the case name.
void PrintTo(const CloseCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AdCloseOrder : public AdsFixture, public ::testing::WithParamInterface<CloseCase> {};

// Runs one request to its close, then a second one for another placement. The second part shows
// that the service has returned to a usable state and kept nothing of the first request.
TEST_P(AdCloseOrder, follows_the_shown_ad_with_exactly_one_close_in_order) {
    StartWithReadyAd();
    sdk.SetShowOutcome(GetParam().outcome);
    const bool withActions = GetParam().form == RequestForm::WithActions;
    if (withActions) {
        ShowWithActions(kamikaze);
    } else {
        Show(kamikaze);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + kamikaze + " true", "showing true",
                                                 "started " + kamikaze + " true"}));
    EXPECT_EQ(SdkCalls(rewardedShow), 1);
    EXPECT_TRUE(ads->AdShowing().Value());
    EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::ReadyToShow) << "the stage holds while on screen";
    // Taken while the ad is on screen, so loads made at the start don't count towards the one
    // expected at the close.
    const int loadsBefore = SdkCalls(rewardedLoad);

    journal.clear();
    // A fully watched ad closes after 1 s and its reload needs 0.5 s more, so at 1.1 s no loaded
    // line is due yet.
    RunSeconds(testTimings.watch + 0.1);
    // A failed display is over at once, so its reload has finished by now.
    EXPECT_EQ(journal, GetParam().closing);
    EXPECT_EQ(SdkCalls(rewardedLoad), loadsBefore + 1) << "a new load is asked for at the close";

    // The next ad's close reaches none of the first request's actions.
    RunSeconds(testTimings.load + 0.05);
    ASSERT_TRUE(ads->IsRewardedAvailable()) << "nothing is left waiting after the close";
    // The outcome set for the first ad stays in the SDK, so it is replaced to give the second ad a
    // plain watched close.
    sdk.SetShowOutcome(engine::AdShowOutcome::WatchedToEnd);
    journal.clear();
    Show(airstrike);
    RunSeconds(testTimings.watch + 0.1);
    // A leftover callback would show up here as an extra onWatched or onFail line.
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + airstrike + " true", "showing true",
                                                 "started " + airstrike + " true", "showing false",
                                                 "hide true showing=false stage=Loading",
                                                 "watch " + airstrike + " watched false"}));
}

// The order is part of the contract: showing turns false before the hide event, and the watch
// result follows it.
const std::vector<std::string> watchedClose = {"showing false", "hide true showing=false stage=Loading",
                                               "watch " + kamikaze + " watched false"};
const std::vector<std::string> canceledClose = {"showing false", "hide false showing=false stage=Loading",
                                                "watch " + kamikaze + " canceled false"};

// Takes the list by value, so the shared close lists stay unchanged. Nested calls append in
// reading order: the three cancelled lines, then onFail, then loaded.
std::vector<std::string> Then(std::vector<std::string> lines, const std::string& last) {
    lines.push_back(last);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdCloseOrder,
    ::testing::Values(CloseCase{"watched", engine::AdShowOutcome::WatchedToEnd, RequestForm::PlacementOnly,
                                watchedClose},
                      CloseCase{"closed_early", engine::AdShowOutcome::ClosedEarly,
                                RequestForm::PlacementOnly, canceledClose},
                      CloseCase{"display_failed", engine::AdShowOutcome::DisplayFailed,
                                RequestForm::PlacementOnly, Then(canceledClose, "loaded")},
                      CloseCase{"watched_with_actions", engine::AdShowOutcome::WatchedToEnd,
                                RequestForm::WithActions, Then(watchedClose, "onWatched")},
                      CloseCase{"closed_early_with_actions", engine::AdShowOutcome::ClosedEarly,
                                RequestForm::WithActions, Then(canceledClose, "onFail")},
                      CloseCase{"display_failed_with_actions", engine::AdShowOutcome::DisplayFailed,
                                RequestForm::WithActions, Then(Then(canceledClose, "onFail"), "loaded")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, without_a_ready_ad_both_forms_show_nothing_and_only_the_fail_action_runs) {
    Start();
    ShowWithActions(kamikaze);
    Show(airstrike);
    // Long enough for the SDK to initialise but not for an ad to load, so no further line may
    // appear.
    RunSeconds(testTimings.initialize);
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + kamikaze + " false", "onFail",
                                                 "available " + airstrike + " false"}));
    EXPECT_EQ(SdkCalls(rewardedShow), 0);
}

TEST_F(AdsFixture, a_request_while_an_ad_is_showing_is_refused_as_not_available) {
    StartWithReadyAd();
    Show(kamikaze);
    journal.clear();

    EXPECT_FALSE(ads->IsRewardedAvailable());
    ShowWithActions(kamikaze);
    Show(airstrike);
    // The kamikaze request just succeeded, which armed reporting again, so its refusal is written
    // to the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + kamikaze + " false", "onFail",
                                                 "available " + airstrike + " false"}));

    journal.clear();
    // 1.6 s covers the 1 s watch and the 0.5 s reload, so the loaded line is part of the expected
    // list.
    RunSeconds(testTimings.watch + testTimings.load + 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"showing false", "hide true showing=false stage=Loading",
                                                 "watch " + kamikaze + " watched false", "loaded"}))
        << "one close, for the ad on screen and its placement";
    EXPECT_EQ(SdkCalls(rewardedShow), 1);
}

class ScriptedAds : public AdsFixture {
protected:
    // Brings the service to a ready ad without stepping the world. The local SDK isn't used here,
    // so these tests count calls through the scripted one.
    ScriptedAds() {
        Start(AdSettingsText(validSdkKey, validAdUnit), &scripted);
        scripted.ReportInitialized();
        scripted.Loaded();
        journal.clear();
    }

    ScriptedAdSdk scripted;
};

TEST_F(ScriptedAds, a_reward_that_arrives_after_the_close_is_logged_and_dropped) {
    Show(kamikaze);
    // Closed with no reward so far, so the first request has already ended as cancelled when the
    // reward comes in.
    scripted.Hidden();
    scripted.RewardReceived();
    EXPECT_TRUE(log.Contains("a reward arrived while no ad is showing"))
        << ::testing::PrintToString(log.Lines());

    // The close set the stage back to loading, so another ad must be reported as loaded before the
    // second request can show.
    scripted.Loaded();
    journal.clear();
    Show(kamikaze);
    scripted.Hidden();
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + kamikaze + " true", "showing true",
                                                 "started " + kamikaze + " true", "showing false",
                                                 "hide false showing=false stage=Loading",
                                                 "watch " + kamikaze + " canceled false"}))
        << "the late reward paid for the next ad";
}

TEST_F(ScriptedAds, an_ad_loaded_behind_the_one_on_screen_is_not_offered_until_it_closes) {
    Show(kamikaze);
    // The load finishes while the first ad is still on screen; readiness alone must not let a
    // second show through.
    scripted.Loaded();
    journal.clear();
    EXPECT_FALSE(ads->IsRewardedAvailable());
    ShowWithActions(airstrike);
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + airstrike + " false", "onFail"}));
    EXPECT_EQ(scripted.shows, 1);

    journal.clear();
    scripted.Hidden();
    // The close belongs to the placement on screen, not to the airstrike request refused in
    // between.
    EXPECT_EQ(journal, (std::vector<std::string>{"showing false", "hide false showing=false stage=Loading",
                                                 "watch " + kamikaze + " canceled false"}));
}

TEST_F(ScriptedAds, a_close_reported_while_no_ad_shows_only_reloads) {
    const int loadsBefore = scripted.loads;
    scripted.Hidden();
    scripted.DisplayFailed();
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
    // Each of the two callbacks asks for one load, and the ad that was ready before no longer
    // counts as such.
    EXPECT_EQ(scripted.loads, loadsBefore + 2);
    EXPECT_EQ(ads->RewardLoadingStage(), AdsLoadingStage::Loading);
}

// The failure cancels a reward already received, so the request ends as cancelled. The hidden
// callback after it adds no second close and no second onFail.
TEST_F(ScriptedAds, a_reward_then_a_display_failure_closes_without_the_reward) {
    ShowWithActions(kamikaze);
    scripted.RewardReceived();
    scripted.DisplayFailed();
    scripted.Hidden();
    EXPECT_EQ(journal, (std::vector<std::string>{"available " + kamikaze + " true", "showing true",
                                                 "started " + kamikaze + " true", "showing false",
                                                 "hide false showing=false stage=Loading",
                                                 "watch " + kamikaze + " canceled false", "onFail"}));
}

}  // namespace
}  // namespace Game::Scripts::Services::Testing

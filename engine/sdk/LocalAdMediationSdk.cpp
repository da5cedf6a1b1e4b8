/*
 * Simulates a rewarded-ad SDK: it records the game's calls, tracks a state for each ad unit and
 * delivers callbacks as scheduled steps. A successful load makes a unit ready, and a show takes it
 * through showing back to idle, so it needs another load before the next show. Loads succeed only
 * after a key has been set and the delayed initialisation has run. The steps capture this, and
 * pendingCallbacks holds their handles so that they are cancelled with the object.
 */
#include "engine/sdk/LocalAdMediationSdk.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

constexpr const char* localNetworkName = "local";
constexpr double localRevenue = 0.01;
const AdReward localReward{"reward", 1};

}  // namespace

LocalAdMediationSdk::LocalAdMediationSdk(LocalAdTimings timings) : timings(timings) {}

// An empty function is recorded as a call but not stored, so ReportInitialized can call its
// handlers without checking them.
void LocalAdMediationSdk::RegisterInitializedHandler(std::function<void()> onInitialized) {
    calls.emplace_back("RegisterInitializedHandler");
    if (onInitialized) initializedHandlers.push_back(std::move(onInitialized));
}

void LocalAdMediationSdk::SetSdkKey(const std::string& key) {
    calls.emplace_back("SetSdkKey");
    sdkKey = key;
}

void LocalAdMediationSdk::SetIsAgeRestrictedUser(bool isAgeRestricted) {
    calls.push_back(std::string("SetIsAgeRestrictedUser(") + (isAgeRestricted ? "true" : "false") + ")");
}

void LocalAdMediationSdk::Initialize() {
    calls.emplace_back("Initialize");
    if (sdkKey.empty()) {
        Log::Error(
            "LocalAdMediationSdk: Initialize was called without an SDK key; the SDK stays uninitialised");
        return;
    }
    // A repeated call schedules nothing, so the handlers hear a single report.
    if (initializing || initialized) return;
    initializing = true;
    Later(timings.initialize, "LocalAdMediationSdk::Initialize", [this] { ReportInitialized(); });
}

// The flags change before the handlers run, so a handler can start a load directly. The list is
// copied because a handler may register another, which this report does not call.
void LocalAdMediationSdk::ReportInitialized() {
    initializing = false;
    initialized = true;
    const auto handlers = initializedHandlers;
    for (const auto& handler : handlers) handler();
}

void LocalAdMediationSdk::RegisterRewardedAdHandlers(RewardedAdHandlers handlers) {
    calls.emplace_back("RegisterRewardedAdHandlers");
    rewardedHandlers.push_back(std::move(handlers));
}

void LocalAdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    calls.push_back("LoadRewardedAd(" + adUnitId + ")");
    if (!initialized) {
        // Even an immediate failure goes through the scheduler, so the caller does not hear it
        // inside its own call. The unit's state and the scripted failures stay untouched.
        Later(0.0, "LocalAdMediationSdk::LoadRewardedAd", [this, adUnitId] {
            Notify(&RewardedAdHandlers::onLoadFailed, adUnitId,
                   AdErrorInfo{notInitializedErrorCode, "the SDK is not initialised"});
        });
        return;
    }
    const auto state = StateOf(adUnitId);
    if (state == UnitState::Loading || state == UnitState::Showing) return;
    // A unit that is ready stays ready and reports loaded again.
    const bool fails = state != UnitState::Ready && loadFailuresLeft > 0;
    // The failure is claimed at the request, not when the load finishes. After FailNextLoads(1),
    // loading idle units A and then B fails A and leaves B to succeed.
    if (fails) --loadFailuresLeft;
    // A ready unit is not marked as loading, so its ad can still be shown while the repeated load
    // runs.
    if (state != UnitState::Ready) units[adUnitId] = UnitState::Loading;
    Later(timings.load, "LocalAdMediationSdk::LoadRewardedAd",
          [this, adUnitId, fails] { FinishLoad(adUnitId, fails); });
}

void LocalAdMediationSdk::FinishLoad(const std::string& adUnitId, bool fails) {
    if (fails) {
        // A load marked to fail did not start from a ready unit, so going idle here discards no
        // ad.
        units[adUnitId] = UnitState::Idle;
        Notify(&RewardedAdHandlers::onLoadFailed, adUnitId, AdErrorInfo{noFillErrorCode, "no fill"});
        return;
    }
    // A ready ad may have been shown while its repeated load was under way.
    if (StateOf(adUnitId) == UnitState::Showing) return;
    units[adUnitId] = UnitState::Ready;
    Notify(&RewardedAdHandlers::onLoaded, adUnitId, AdInfo{adUnitId, localNetworkName, "", 0.0});
}

bool LocalAdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return StateOf(adUnitId) == UnitState::Ready;
}

void LocalAdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    calls.push_back("ShowRewardedAd(" + adUnitId + ", " + placement + ")");
    const AdInfo info{adUnitId, localNetworkName, placement, 0.0};
    if (StateOf(adUnitId) != UnitState::Ready) {
        Later(timings.display, "LocalAdMediationSdk::ShowRewardedAd", [this, info] {
            // Passing false leaves the unit's state alone, so a load still under way can go on to
            // make it ready.
            FailDisplay(info, AdErrorInfo{notReadyErrorCode, "no ad is ready"}, false);
        });
        return;
    }
    // Marked at once rather than when displayed, so a second show before the display step fails
    // instead of using the same ad twice.
    units[adUnitId] = UnitState::Showing;
    const ShowScript script{showOutcome, reportsClickAndRevenue};
    Later(timings.display, "LocalAdMediationSdk::ShowRewardedAd",
          [this, info, script] { Display(info, script); });
}

void LocalAdMediationSdk::Display(const AdInfo& info, ShowScript script) {
    if (script.outcome == AdShowOutcome::DisplayFailed) {
        FailDisplay(info, AdErrorInfo{displayFailedErrorCode, "the ad could not be displayed"}, true);
        return;
    }
    Notify(&RewardedAdHandlers::onDisplayed, info.adUnitId, info);
    if (script.reportsClickAndRevenue) {
        Notify(&RewardedAdHandlers::onClicked, info.adUnitId, info);
        auto paid = info;
        // The paid copy alone carries revenue; the other callbacks report 0.0.
        paid.revenue = localRevenue;
        Notify(&RewardedAdHandlers::onRevenuePaid, info.adUnitId, paid);
    }
    if (script.outcome == AdShowOutcome::ClosedEarly) {
        Later(timings.watch, "LocalAdMediationSdk::Display", [this, info] { EndShow(info); });
        return;
    }
    // With the default timings the reward comes 1 second after displayed, and hidden follows in a
    // separate step with no added delay. The unit stays showing until then, so a load requested
    // from the reward callback is ignored.
    Later(timings.watch, "LocalAdMediationSdk::Display", [this, info] {
        Notify(&RewardedAdHandlers::onRewardReceived, info.adUnitId, localReward, info);
        Later(0.0, "LocalAdMediationSdk::Display", [this, info] { EndShow(info); });
    });
}

void LocalAdMediationSdk::EndShow(const AdInfo& info) {
    // Idle comes before the notice, so an onHidden handler can load the next ad at once; while
    // showing, that load would be ignored.
    units[info.adUnitId] = UnitState::Idle;
    Notify(&RewardedAdHandlers::onHidden, info.adUnitId, info);
}

void LocalAdMediationSdk::FailDisplay(const AdInfo& info, const AdErrorInfo& error, bool consumesAd) {
    if (consumesAd) units[info.adUnitId] = UnitState::Idle;
    Notify(&RewardedAdHandlers::onDisplayFailed, info.adUnitId, error, info);
}

void LocalAdMediationSdk::ShowMediationDebugger() {
    calls.emplace_back("ShowMediationDebugger");
}

void LocalAdMediationSdk::FailNextLoads(int count) {
    // The count replaces what is left of an earlier one, and zero cancels the remaining failures.
    if (count < 0) throw std::invalid_argument("LocalAdMediationSdk::FailNextLoads: the count is negative");
    loadFailuresLeft = count;
}

// The scheduler is looked up on each call, so one must be current both when the game calls in and
// when a step schedules its follow-up.
void LocalAdMediationSdk::Later(double delaySeconds, const char* caller, std::function<void()> step) {
    auto& scheduler = RequireCurrentScheduler(caller);
    pendingCallbacks.Add(scheduler.Schedule(TimeKind::Unscaled, delaySeconds, std::move(step)));
}

// A unit not seen before counts as idle, and asking about it adds no entry.
LocalAdMediationSdk::UnitState LocalAdMediationSdk::StateOf(const std::string& adUnitId) const {
    const auto found = units.find(adUnitId);
    return found == units.end() ? UnitState::Idle : found->second;
}

// The member pointer selects which callback to run, so one loop serves them all: passing onHidden
// calls set.onHidden in each set that has it. A set registered during the loop hears later events
// only.
template <class Handler, class... Arguments>
void LocalAdMediationSdk::Notify(Handler RewardedAdHandlers::*handler, const Arguments&... arguments) const {
    // Copied, so a callback may register more handlers while we call them.
    const auto handlers = rewardedHandlers;
    for (const auto& set : handlers) {
        if (set.*handler) (set.*handler)(arguments...);
    }
}

}  // namespace engine

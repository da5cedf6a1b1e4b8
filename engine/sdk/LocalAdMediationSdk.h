#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/sdk/IAdMediationSdk.h"

namespace engine {

// How a shown ad ends in the local SDK.
enum class AdShowOutcome {
    WatchedToEnd,   // displayed, reward received, hidden
    ClosedEarly,    // displayed, hidden
    DisplayFailed,  // display failed
};

// Delays of the local SDK's callbacks, in seconds of unscaled time.
struct LocalAdTimings {
    double initialize = 0.1;
    double load = 0.5;
    double display = 0.0;  // from show to displayed or display failed
    double watch = 1.0;    // from displayed to the reward or the early close
};

// An ad-mediation SDK without a network, scripted by tests and the app: ads load after a delay,
// loads fail on request, and shows end as scripted. Callbacks go through the current scheduler.
class LocalAdMediationSdk final : public IAdMediationSdk {
public:
    static constexpr int noFillErrorCode = 204;
    static constexpr int notInitializedErrorCode = -1;
    static constexpr int notReadyErrorCode = -2;
    static constexpr int displayFailedErrorCode = -3;

    explicit LocalAdMediationSdk(LocalAdTimings timings = {});
    LocalAdMediationSdk(const LocalAdMediationSdk&) = delete;
    LocalAdMediationSdk& operator=(const LocalAdMediationSdk&) = delete;

    void RegisterInitializedHandler(std::function<void()> onInitialized) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void SetIsAgeRestrictedUser(bool isAgeRestricted) override;
    // Without an SDK key this logs why and the SDK never reports itself initialised.
    void Initialize() override;
    void RegisterRewardedAdHandlers(RewardedAdHandlers handlers) override;
    // A load while one is under way or the ad is on screen is ignored; before initialisation it fails.
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    // Showing an ad that is not ready reports display failed.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    void ShowMediationDebugger() override;

    // The next count loads fail with no fill.
    void FailNextLoads(int count);
    // How later shows end (watched to the end until changed).
    void SetShowOutcome(AdShowOutcome outcome) { showOutcome = outcome; }
    // Whether later shows also report a click and paid revenue right after displayed.
    void SetReportsClickAndRevenue(bool reports) { reportsClickAndRevenue = reports; }

    bool IsInitialized() const { return initialized; }
    bool HasSdkKey() const { return !sdkKey.empty(); }
    // Every call the game made, in order, as "Operation(arguments)"; the SDK key is left out.
    const std::vector<std::string>& Calls() const { return calls; }

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    // Taken when an ad is shown, so a change of script affects later shows only.
    struct ShowScript {
        AdShowOutcome outcome;
        bool reportsClickAndRevenue;
    };

    void Later(double delaySeconds, const char* caller, std::function<void()> step);
    void ReportInitialized();
    void FinishLoad(const std::string& adUnitId, bool fails);
    void Display(const AdInfo& info, ShowScript script);
    void EndShow(const AdInfo& info);
    void FailDisplay(const AdInfo& info, const AdErrorInfo& error, bool consumesAd);
    UnitState StateOf(const std::string& adUnitId) const;

    template <class Handler, class... Arguments>
    void Notify(Handler RewardedAdHandlers::*handler, const Arguments&... arguments) const;

    LocalAdTimings timings;
    std::vector<std::function<void()>> initializedHandlers;
    std::vector<RewardedAdHandlers> rewardedHandlers;
    std::map<std::string, UnitState> units;
    std::vector<std::string> calls;
    std::string sdkKey;
    AdShowOutcome showOutcome = AdShowOutcome::WatchedToEnd;
    int loadFailuresLeft = 0;
    bool reportsClickAndRevenue = false;
    bool initializing = false;
    bool initialized = false;
    CompositeDisposable pendingCallbacks;  // last, so pending callbacks are cancelled first
};

}  // namespace engine

/*
 * Runs one rewarded ad unit over the mediation SDK, from start-up through loading and showing to
 * the close. Construct comes first, then Initialize; the SDK's initialised notice registers the ad
 * callbacks and starts the first load. A request passes through AcceptRequest, which reports
 * availability, and if accepted shows the ad and raises the started event. Hidden and
 * display-failed callbacks meet in CloseShownAd, which reloads the unit and raises the close
 * events. The _adShowing flag ties this together: it refuses overlapping requests and tells a real
 * close from a stray callback.
 */
#include "services/ads/AdsController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/reactive/Timers.h"
#include "engine/reactive/operators/Filtering.h"

namespace Game::Scripts::Services {

AdsController::AdsController() = default;

// The token is cleared first, so callbacks the SDK still holds do nothing from here on. Disposing
// the rest drops a waiting retry and the requesters' close subscriptions, whose actions then no
// longer run.
AdsController::~AdsController() {
    _life->alive = false;
    if (_retryDelay) _retryDelay->Dispose();
    _disposable.Dispose();
}

void AdsController::Construct(engine::IAdMediationSdk& sdk, const engine::SdkAccountSettings& accounts,
                              const engine::IApplication& application, const Configs::PlayerConfig& config) {
    _sdk = &sdk;
    _accounts = &accounts;
    _application = &application;
    _config = &config;
}

void AdsController::Initialize() {
    // Unconfigured settings were logged when they were read, by field and without their values; the
    // SDK is then never started, so no ad is ever reported available.
    if (!_accounts->IsAdMediationConfigured()) return;
    // The handler is registered before Initialize is called, so the notice cannot arrive with
    // nobody listening. It holds its own share of the token and can therefore test it after this
    // object is gone.
    _sdk->RegisterInitializedHandler([life = _life, this] {
        if (life->alive) OnSdkInitialized();
    });
    _sdk->SetSdkKey(_accounts->AdMediation().sdkKey);
    _sdk->SetIsAgeRestrictedUser(false);
    _sdk->Initialize();
}

void AdsController::OnSdkInitialized() {
    engine::Log::Info("AdsController: the ad SDK is initialised");
    SetUpRewardedAds();
    if (DebugBuild && _config->isDebug) _sdk->ShowMediationDebugger();
}

void AdsController::SetUpRewardedAds() {
    _unavailablePlacements.clear();
    // A repeated initialised notice must not double every ad callback.
    if (!_rewardedAdsSetUp) {
        _rewardedAdsSetUp = true;
        const auto life = _life;
        engine::RewardedAdHandlers handlers;
        handlers.onLoaded = [life, this](const std::string&, const engine::AdInfo&) {
            if (life->alive) OnRewardedAdLoaded();
        };
        handlers.onLoadFailed = [life, this](const std::string&, const engine::AdErrorInfo&) {
            if (life->alive) OnRewardedAdLoadFailed();
        };
        handlers.onHidden = [life, this](const std::string&, const engine::AdInfo&) {
            if (life->alive) OnRewardedAdHidden();
        };
        handlers.onDisplayFailed = [life, this](const std::string&, const engine::AdErrorInfo&,
                                                const engine::AdInfo&) {
            if (life->alive) OnRewardedAdDisplayFailed();
        };
        handlers.onRewardReceived = [life, this](const std::string&, const engine::AdReward&,
                                                 const engine::AdInfo&) {
            if (life->alive) OnRewardReceived();
        };
        // Displayed, clicked and revenue paid change nothing here.
        handlers.onDisplayed = [](const std::string&, const engine::AdInfo&) {};
        handlers.onClicked = [](const std::string&, const engine::AdInfo&) {};
        handlers.onRevenuePaid = [](const std::string&, const engine::AdInfo&) {};
        _sdk->RegisterRewardedAdHandlers(std::move(handlers));
    }
    LoadRewardedAd();
    engine::Log::Info("Reward initialize");
}

void AdsController::LoadRewardedAd() {
    _sdk->LoadRewardedAd(_accounts->AdMediation().rewardedAdUnitId);
    _rewardLoadingStage = AdsLoadingStage::Loading;
}

void AdsController::OnRewardedAdLoaded() {
    _rewardLoadingStage = AdsLoadingStage::ReadyToShow;
    // A successful load restarts the backoff, so the next failure waits 2 s again.
    _rewardRetryAttempt = 0;
    _onAdsLoaded.Execute(AdsType::Reward);
}

void AdsController::OnRewardedAdLoadFailed() {
    ++_rewardRetryAttempt;
    // The attempt is raised before it is used: the first failure gives 1 << 1 = 2 s, the sixth 1
    // << 6 = 64 s, and the seventh still 64 s because the exponent is capped.
    const double delaySeconds = static_cast<double>(1 << std::min(MaxRetryExponent, _rewardRetryAttempt));
    // Replacing the waiting timer keeps at most one retry pending, even if failures arrive close
    // together.
    if (_retryDelay) _retryDelay->Dispose();
    // The retry belongs to the service, whichever component's callback the failure arrived in.
    const engine::CallbackOwnerScope noOwner(nullptr);
    _retryDelay =
        engine::Timer(delaySeconds, engine::TimeKind::Unscaled).Subscribe([life = _life, this](std::int64_t) {
            if (life->alive) LoadRewardedAd();
        });
}

void AdsController::OnRewardedAdDisplayFailed() {
    // An ad that never showed closes without a reward, so its requester is not left waiting for a
    // later, unrelated close.
    if (_adShowing.Value()) {
        CloseShownAd(false);
        return;
    }
    LoadRewardedAd();
}

// The reward is only noted here; it is paid out when the ad closes, as OnRewardedAdHidden passes
// the flag to CloseShownAd.
void AdsController::OnRewardReceived() {
    if (!_adShowing.Value()) {
        engine::Log::Warning("AdsController: a reward arrived while no ad is showing; it is dropped");
        return;
    }
    _isRewarded = true;
}

void AdsController::OnRewardedAdHidden() {
    if (!_adShowing.Value()) {
        engine::Log::Warning("AdsController: the SDK closed an ad while none is showing; only reloading");
        LoadRewardedAd();
        return;
    }
    CloseShownAd(_isRewarded);
}

void AdsController::CloseShownAd(bool earned) {
    // Cleared before the events, so a handler that throws cannot carry this reward to the next ad.
    _isRewarded = false;
    LoadRewardedAd();
    // The flag drops before the two close events, so their handlers already see no ad on screen.
    _adShowing.SetValueAndForceNotify(false);
    _onRewardHide.Execute(earned);
    // The close event carries the placement stored when the request was accepted, but reads the
    // internet connection afresh.
    auto closed = EventData(_placement, false);
    closed.WatchResult = std::string(earned ? AdsWatchResult::Watched : AdsWatchResult::Canceled);
    _onVideoAdsWatch.Execute(closed);
}

bool AdsController::IsRewardedAvailable() const {
    return IsAdReadyToShow();
}

bool AdsController::IsAdReadyToShow() const {
    // Without configured settings the answer is false before the SDK is asked, and an ad on screen
    // also counts as not ready.
    if (!_accounts->IsAdMediationConfigured() || _adShowing.Value()) return false;
    return _sdk->IsRewardedAdReady(_accounts->AdMediation().rewardedAdUnitId);
}

AdsEventData AdsController::EventData(const std::string& placement, bool available) const {
    return AdsEventData{placement, std::string(AdsEventName::Rewarded), available, std::nullopt,
                        _application->IsInternetReachable()};
}

// Returns whether the caller should show an ad and fills request with the data for the started
// event. Both outcomes are reported to OnVideoAdsAvailable, subject to the repeat filter in
// ReportAvailability.
bool AdsController::AcceptRequest(const std::string& placement, AdsEventData& request) {
    if (_adShowing.Value()) {
        // The ad on screen keeps its placement for its close; this request only hears "not available".
        request = EventData(placement, false);
        ReportAvailability(request);
        return false;
    }
    _placement = placement;
    request = EventData(placement, IsAdReadyToShow());
    ReportAvailability(request);
    // Readiness is asked again after the report, so the result can differ from
    // request.AvailabilityResult if the state changed in between.
    return IsAdReadyToShow();
}

void AdsController::ReportAvailability(const AdsEventData& request) {
    if (request.AvailabilityResult) {
        _unavailablePlacements.clear();
    } else if (!_unavailablePlacements.insert(request.Placement).second) {
        return;
    }
    _onVideoAdsAvailable.Execute(request);
}

void AdsController::ShowRewardedUnit() {
    // Each shown ad starts without a reward, so only a reward received during this ad can count at
    // its close.
    _isRewarded = false;
    _sdk->ShowRewardedAd(_accounts->AdMediation().rewardedAdUnitId, "");
}

void AdsController::MarkStarted(const AdsEventData& request) {
    _adShowing.SetValueAndForceNotify(true);
    _onVideoAdsStarted.Execute(request);
}

void AdsController::ShowReward(const std::string& placement) {
    AdsEventData request;
    if (!AcceptRequest(placement, request)) return;
    ShowRewardedUnit();
    MarkStarted(request);
}

void AdsController::ShowReward(const std::string& placement, std::function<void()> onWatched,
                               std::function<void()> onHide) {
    AdsEventData request;
    if (!AcceptRequest(placement, request)) {
        // A refused request answers at once, within this call, and leaves no subscription behind.
        if (onHide) onHide();
        return;
    }
    ShowRewardedUnit();
    // Ends with the requesting component when one is running, so its actions never reach it dead.
    _disposable.Add(_onVideoAdsWatch.First().Subscribe(
        [onWatched = std::move(onWatched), onHide = std::move(onHide)](const AdsEventData& closed) {
            if (closed.AdsType != AdsEventName::Rewarded) return;
            if (closed.WatchResult == AdsWatchResult::Watched) {
                if (onWatched) onWatched();
            } else if (onHide) {
                onHide();
            }
        }));
    // The started event goes out only after the close subscription exists, so a close that follows
    // it finds the requester listening.
    MarkStarted(request);
}

}  // namespace Game::Scripts::Services

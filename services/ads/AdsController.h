#pragma once

// The rewarded-ad service over the ad-mediation SDK: starts it with the account's key, keeps the one
// rewarded unit loaded (failed loads retried after 2, 4, 8, 16, 32, then 64 s of unscaled time), shows
// an ad per request and turns the SDK's callbacks into one close per shown ad.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/core/LifeToken.h"
#include "engine/di/IInitializable.h"
#include "engine/platform/IApplication.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "foundation/configs/PlayerConfig.h"
#include "services/ads/IAdsController.h"

namespace Game::Scripts::Services {

class AdsController final : public IAdsController, public engine::di::IInitializable {
public:
    // The mediation debugger opens only in a debug build, and there only with the config's isDebug.
#ifdef NDEBUG
    static constexpr bool DebugBuild = false;
#else
    static constexpr bool DebugBuild = true;
#endif
    // Failed loads wait 2^attempt seconds, the attempt capped here.
    static constexpr int MaxRetryExponent = 6;

    AdsController();
    ~AdsController() override;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    void Construct(engine::IAdMediationSdk& sdk, const engine::SdkAccountSettings& accounts,
                   const engine::IApplication& application, const Configs::PlayerConfig& config);

    // Initialise hook: starts the SDK when the account settings are configured.
    void Initialize() override;

    const engine::IObservable<AdsEventData>& OnVideoAdsAvailable() const override {
        return _onVideoAdsAvailable;
    }
    const engine::IObservable<AdsEventData>& OnVideoAdsStarted() const override {
        return _onVideoAdsStarted;
    }
    const engine::IObservable<AdsEventData>& OnVideoAdsWatch() const override {
        return _onVideoAdsWatch;
    }
    const engine::IReadOnlyReactiveProperty<bool>& AdShowing() const override {
        return _adShowing;
    }
    const engine::IObservable<AdsType>& OnAdsLoaded() const override {
        return _onAdsLoaded;
    }
    AdsLoadingStage RewardLoadingStage() const override {
        return _rewardLoadingStage;
    }
    const engine::IObservable<bool>& OnRewardHide() const override {
        return _onRewardHide;
    }
    bool IsRewardedAvailable() const override;
    void ShowReward(const std::string& placement) override;
    void ShowReward(const std::string& placement, std::function<void()> onWatched,
                    std::function<void()> onHide) override;

private:
    void OnSdkInitialized();
    void SetUpRewardedAds();
    void LoadRewardedAd();

    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdDisplayFailed();
    void OnRewardReceived();
    void OnRewardedAdHidden();
    // The one close of a shown ad.
    void CloseShownAd(bool earned);

    // Steps shared by both request forms: the availability report, then whether to show. A request
    // while an ad is on screen is refused as not available.
    bool AcceptRequest(const std::string& placement, AdsEventData& request);
    void ReportAvailability(const AdsEventData& request);
    void ShowRewardedUnit();
    void MarkStarted(const AdsEventData& request);
    bool IsAdReadyToShow() const;
    AdsEventData EventData(const std::string& placement, bool available) const;

    engine::IAdMediationSdk* _sdk = nullptr;
    const engine::SdkAccountSettings* _accounts = nullptr;
    const engine::IApplication* _application = nullptr;
    const Configs::PlayerConfig* _config = nullptr;

    std::string _placement;
    engine::ReactiveCommand<AdsEventData> _onVideoAdsAvailable;
    engine::ReactiveCommand<AdsEventData> _onVideoAdsStarted;
    engine::ReactiveCommand<AdsEventData> _onVideoAdsWatch;
    engine::ReactiveProperty<bool> _adShowing{false};
    engine::ReactiveCommand<AdsType> _onAdsLoaded;
    AdsLoadingStage _rewardLoadingStage = AdsLoadingStage::Loading;
    int _rewardRetryAttempt = 0;
    bool _isRewarded = false;
    bool _rewardedAdsSetUp = false;
    std::set<std::string> _unavailablePlacements;
    engine::ReactiveCommand<bool> _onRewardHide;
    // The requesters' one-shot close subscriptions.
    engine::CompositeDisposable _disposable;
    engine::DisposablePtr _retryDelay;
    // The SDK keeps our callbacks for its whole life and may outlive us; they check this first.
    std::shared_ptr<engine::LifeToken> _life = std::make_shared<engine::LifeToken>();
};

}  // namespace Game::Scripts::Services

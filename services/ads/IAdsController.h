#pragma once

// Rewarded video ads for the whole run: requests by placement name, and the events that tell the
// screens and analytics about availability, start, close and reward.

#include <functional>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "services/ads/AdsTypes.h"

namespace Game::Scripts::Services {

class IAdsController {
public:
    virtual ~IAdsController() = default;

    // Each request's availability: every ready answer, an unavailable one once per placement until
    // some request finds an ad ready.
    virtual const engine::IObservable<AdsEventData>& OnVideoAdsAvailable() const = 0;
    // An ad was put on screen.
    virtual const engine::IObservable<AdsEventData>& OnVideoAdsStarted() const = 0;
    // A shown ad closed, watched or canceled; raised right after OnRewardHide.
    virtual const engine::IObservable<AdsEventData>& OnVideoAdsWatch() const = 0;
    // True while a rewarded ad is on screen; every write notifies.
    virtual const engine::IReadOnlyReactiveProperty<bool>& AdShowing() const = 0;
    // The rewarded ad finished loading.
    virtual const engine::IObservable<AdsType>& OnAdsLoaded() const = 0;
    virtual AdsLoadingStage RewardLoadingStage() const = 0;
    // A shown ad closed: true when the reward was earned. Exactly one per shown ad.
    virtual const engine::IObservable<bool>& OnRewardHide() const = 0;
    // Whether an ad could be shown now.
    virtual bool IsRewardedAvailable() const = 0;
    // Shows an ad for the placement when one is ready; the close follows on OnRewardHide.
    virtual void ShowReward(const std::string& placement) = 0;
    // As above, then runs onWatched when the ad closes with the reward, onHide when no ad could be
    // shown or it closed without the reward; either may be empty.
    virtual void ShowReward(const std::string& placement, std::function<void()> onWatched,
                            std::function<void()> onHide) = 0;
};

}  // namespace Game::Scripts::Services

#pragma once

#include <functional>
#include <string>

#include "engine/sdk/SdkTypes.h"

namespace engine {

// The eight callbacks about rewarded ads; an empty one is skipped.
struct RewardedAdHandlers {
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo& error)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onDisplayed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onClicked;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onRevenuePaid;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onHidden;
    std::function<void(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info)>
        onDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdReward& reward, const AdInfo& info)>
        onRewardReceived;
};

// The ad-mediation SDK that loads and shows rewarded video ads. Its callbacks arrive on the main
// thread in a later frame, never inside the call that caused them.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // Adds a callback for the moment the SDK reports itself initialised.
    virtual void RegisterInitializedHandler(std::function<void()> onInitialized) = 0;
    // The account's SDK key; needed before Initialize.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Declares whether the user is age-restricted.
    virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
    // Starts the SDK; the initialised notice follows.
    virtual void Initialize() = 0;
    // Adds a set of rewarded-ad callbacks, called after the ones added earlier.
    virtual void RegisterRewardedAdHandlers(RewardedAdHandlers handlers) = 0;
    // Starts loading an ad for the unit; loaded or load failed follows.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // Whether a loaded ad of the unit can be shown now.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Shows the unit's loaded ad; placement may be empty. Displayed or display failed follows.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    // Opens the SDK's own screen for inspecting the mediation set-up.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace engine

#pragma once

// A rewarded-ad service over the local ad SDK in a world of its own, with account settings read from a
// settings file, and a journal of every event the service raises in the order raised.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/scene/World.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/LocalAdMediationSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "foundation/configs/PlayerConfig.h"
#include "services/ads/AdsController.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace Game::Scripts::Services::Testing {

inline const std::string validSdkKey =
    "Ab3_-Cd4Ef5Gh6Ij7Kl8Mn9Op0Qr1St2Uv3Wx4Yz5ab6cd7ef8gh9ij0kl1mn2op3qr4st5uv6wx7yz8AB9CD0";
inline const std::string validAdUnit = "0123456789abcdef";
inline const std::string rewardedLoad = "LoadRewardedAd(" + validAdUnit + ")";

// The settings file's text; the attribution fields are left out, as the ad service does not read them.
inline std::string AdSettingsText(const std::string& sdkKey, const std::string& adUnit) {
    return "{\"adSdkKey\": \"" + sdkKey + "\", \"rewardedAdUnitId\": \"" + adUnit + "\"}";
}

// Reads the settings as the application does, from a file (none when the text is empty).
inline engine::SdkAccountSettings LoadSettings(const std::string& text) {
    engine::testing::TemporaryDirectory directory;
    const auto file = directory.Path() / engine::SdkAccountSettings::fileName;
    if (!text.empty()) engine::testing::WriteWholeFile(file, text);
    return engine::SdkAccountSettings::Load(file);
}

// Local SDK timings: initialised after 0.1 s, a load ends after 0.5 s, an ad is watched for 1 s.
inline constexpr engine::LocalAdTimings testTimings{0.1, 0.5, 0.0, 1.0};

class AdsFixture : public ::testing::Test {
protected:
    // Makes the service over the given SDK (the local one by default) and lets the container's
    // initialise phase start it.
    void Start(std::string settingsText = AdSettingsText(validSdkKey, validAdUnit),
               engine::IAdMediationSdk* over = nullptr) {
        accounts = LoadSettings(settingsText);
        ads = std::make_unique<AdsController>();
        ads->Construct(over ? *over : sdk, accounts, application, config);
        Record();
        const auto current = world.MakeCurrent();
        ads->Initialize();
    }

    // Starts and waits until the first ad is loaded.
    void StartWithReadyAd() {
        Start();
        RunSeconds(testTimings.initialize + testTimings.load + 0.05);
        ASSERT_TRUE(ads->IsRewardedAvailable()) << ::testing::PrintToString(sdk.Calls());
        journal.clear();
    }

    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        world.Step(frames);
    }

    // Calls into the service as a requester does, with the world current.
    void Show(const std::string& placement) {
        const auto current = world.MakeCurrent();
        ads->ShowReward(placement);
    }

    void ShowWithActions(const std::string& placement) {
        const auto current = world.MakeCurrent();
        ads->ShowReward(
            placement, [this] { journal.push_back("onWatched"); }, [this] { journal.push_back("onFail"); });
    }

    int SdkCalls(const std::string& call) const {
        return static_cast<int>(std::count(sdk.Calls().begin(), sdk.Calls().end(), call));
    }

    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string StageText(AdsLoadingStage stage) {
        return stage == AdsLoadingStage::Loading ? "Loading" : "ReadyToShow";
    }

    engine::LogCapture log;
    engine::World world;
    engine::LocalAdMediationSdk sdk{testTimings};
    engine::Application application{"2.18"};
    Configs::PlayerConfig config;
    engine::SdkAccountSettings accounts;
    std::vector<std::string> journal;
    engine::CompositeDisposable recording;
    std::unique_ptr<AdsController> ads;

private:
    void Record() {
        recording.Add(ads->OnVideoAdsAvailable().Subscribe([this](const AdsEventData& data) {
            journal.push_back("available " + data.Placement + " " + Text(data.AvailabilityResult));
        }));
        recording.Add(ads->OnVideoAdsStarted().Subscribe([this](const AdsEventData& data) {
            journal.push_back("started " + data.Placement + " " + Text(data.AvailabilityResult));
        }));
        // The close events also note what a requester sees at that moment.
        recording.Add(ads->OnRewardHide().Subscribe([this](bool earned) {
            journal.push_back("hide " + Text(earned) + " showing=" + Text(ads->AdShowing().Value()) +
                              " stage=" + StageText(ads->RewardLoadingStage()));
        }));
        recording.Add(ads->OnVideoAdsWatch().Subscribe([this](const AdsEventData& data) {
            journal.push_back("watch " + data.Placement + " " + data.WatchResult.value_or("none") + " " +
                              Text(data.AvailabilityResult));
        }));
        recording.Add(ads->AdShowing().Skip(1).Subscribe(
            [this](bool showing) { journal.push_back("showing " + Text(showing)); }));
        recording.Add(ads->OnAdsLoaded().Subscribe([this](AdsType) { journal.push_back("loaded"); }));
    }
};

}  // namespace Game::Scripts::Services::Testing

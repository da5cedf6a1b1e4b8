#pragma once

// Turns the game's events into the dashboards' analytics events (names, keys in order and values are an
// external interface) and starts the attribution SDK with the account settings, which it never logs.

#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "engine/core/Disposable.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/ILevelTimer.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/events/LevelResultType.h"
#include "foundation/events/LevelTypes.h"
#include "foundation/scenes/ISceneController.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game::Scripts::Lobby {
struct GameItemData;
}  // namespace Game::Scripts::Lobby

namespace Game {

class AnalyticsController final : public IAnalyticsController, public engine::di::IInitializable {
public:
    AnalyticsController() = default;
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, UI::DroneGameplayScreen& gameplayScreen,
                   Scripts::Infrastructure::IPlayerDataController& dataController,
                   Scripts::Infrastructure::ISceneController& sceneController,
                   Scripts::Infrastructure::ILevelTimer& levelTimer,
                   Scripts::Services::IAdsController& adsController,
                   const Configs::PlayerConfig& playerConfig, engine::IAnalyticsSdk& analyticsSdk,
                   engine::IAttributionSdk& attributionSdk, const engine::SdkAccountSettings& accounts);

    // Initialise hook: the attribution start, the subscriptions and the report of a game closed in battle.
    void Initialize() override;

    void TutorialStartEvent(const std::string& placement) override;
    void TutorialEndEvent(const std::string& placement) override;
    engine::AnalyticsParams GetGameClosedData() const override;
    void SendGameClosed(const engine::AnalyticsParams& data) override;

    // The text a debug log line shows for a row's value.
    static std::string ValueText(const engine::AnalyticsValue& value);

private:
    void SendLevelStart(const Scripts::Infrastructure::WaveData& wave);
    void SendLevelFinish(Scripts::Infrastructure::Enum::LevelResultType result,
                         const Scripts::Infrastructure::WaveData& wave);
    void SendAdsAvailable(const Scripts::Services::AdsEventData& data);
    void SendAdsStarted(const Scripts::Services::AdsEventData& data);
    void SendAdsWatch(const Scripts::Services::AdsEventData& data);
    void SendItemUnlock(const Scripts::Lobby::GameItemData& item);
    void SendSpecialDrone();
    void Send(const std::string& event, const engine::AnalyticsParams& params, const std::string& logPrefix);

    // The first eight rows every level event starts with.
    engine::AnalyticsParams LevelRows(const Scripts::Infrastructure::WaveData& wave) const;
    std::string WaveLevelName(const Scripts::Infrastructure::WaveData& wave) const;
    int LevelNumber() const;
    int LevelCount() const;

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    UI::DroneGameplayScreen* _droneGameplayScreen = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    Scripts::Infrastructure::ISceneController* _sceneController = nullptr;
    Scripts::Infrastructure::ILevelTimer* _levelTimer = nullptr;
    Scripts::Services::IAdsController* _adsController = nullptr;
    const Configs::PlayerConfig* _playerConfig = nullptr;
    engine::IAnalyticsSdk* _analyticsSdk = nullptr;
    engine::IAttributionSdk* _attributionSdk = nullptr;
    const engine::SdkAccountSettings* _accounts = nullptr;

    // Lives as long as the service, which lives for the whole run.
    engine::CompositeDisposable _disposable;
    Scripts::Infrastructure::WaveData _cashWaveData;
    bool _gameEnded = false;
};

}  // namespace Game

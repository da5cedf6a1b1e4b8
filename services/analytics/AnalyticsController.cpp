/*
 * Turns level, ad, weapon, unlock and tutorial signals into named analytics events with key and
 * value rows. Construct must run before Initialize, which starts attribution when configured,
 * subscribes to the sources and reports a finish left over from a session that was closed
 * mid-level. The Send methods build the rows, and Send is the single place that logs them and
 * passes them to the SDK. Two pieces of state link the level events: the cached wave, which later
 * finish events describe, and _gameEnded, which lets SendLevelFinish report once per level start.
 */
#include "services/analytics/AnalyticsController.h"

#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "engine/core/Log.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/ILevelTimer.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/shared/GameItemData.h"
#include "services/ads/IAdsController.h"

namespace Game {
namespace {

using Scripts::Infrastructure::WaveData;
using Scripts::Infrastructure::Enum::LevelResultType;

// The lower-case name of the result, as level_finish reports it.
std::string ResultName(LevelResultType result) {
    switch (result) {
        case LevelResultType::None:
            return "none";
        case LevelResultType::Win:
            return "win";
        case LevelResultType::Lose:
            return "lose";
        case LevelResultType::GameClosed:
            return "gameclosed";
    }
    // Reached only by a value outside the listed enumerators, such as a number cast from stored
    // data; it is reported like None.
    return "none";
}

// The ad events carry the connection as text, not as a boolean.
std::string ConnectionText(bool connected) {
    return connected ? "true" : "false";
}

}  // namespace

void AnalyticsController::Construct(
    Scripts::Infrastructure::LevelEvents& levelEvents, UI::DroneGameplayScreen& gameplayScreen,
    Scripts::Infrastructure::IPlayerDataController& dataController,
    Scripts::Infrastructure::ISceneController& sceneController,
    Scripts::Infrastructure::ILevelTimer& levelTimer, Scripts::Services::IAdsController& adsController,
    const Configs::PlayerConfig& playerConfig, engine::IAnalyticsSdk& analyticsSdk,
    engine::IAttributionSdk& attributionSdk, const engine::SdkAccountSettings& accounts) {
    _levelEvents = &levelEvents;
    _droneGameplayScreen = &gameplayScreen;
    _dataController = &dataController;
    _sceneController = &sceneController;
    _levelTimer = &levelTimer;
    _adsController = &adsController;
    _playerConfig = &playerConfig;
    _analyticsSdk = &analyticsSdk;
    _attributionSdk = &attributionSdk;
    _accounts = &accounts;
}

void AnalyticsController::Initialize() {
    engine::Log::Info("Init events");
    // Unconfigured settings were reported, without their values, when they were read.
    if (_accounts->IsAttributionConfigured()) {
        const engine::AttributionAccount& account = _accounts->Attribution();
        _attributionSdk->Initialize(account.developerKey, account.storeAppId);
    }

    _disposable.Add(_levelEvents->OnWaveStart().Subscribe([this](const WaveData& wave) {
        // The wave is kept because the game-end signal carries only a win flag, and
        // GetGameClosedData receives no wave at all.
        _cashWaveData = wave;
        SendLevelStart(wave);
    }));
    // The ended wave's own data is ignored; the finish describes the wave cached at the last
    // start, so start and finish events carry the same wave index.
    _disposable.Add(_levelEvents->OnWaveEnd().Subscribe(
        [this](const WaveData&) { SendLevelFinish(LevelResultType::Win, _cashWaveData); }));
    _disposable.Add(_levelEvents->OnGameEnd().Subscribe([this](bool isWin) {
        // A won game sends nothing here, since the win is reported by the wave-end handler above.
        if (!isWin) SendLevelFinish(LevelResultType::Lose, _cashWaveData);
    }));
    _disposable.Add(_levelEvents->OnGameItemUnlock().Subscribe(
        [this](const Scripts::Lobby::GameItemData& item) { SendItemUnlock(item); }));

    const Scripts::Infrastructure::PlayerData& data = _dataController->Data();
    // The stored result tells that the last session ended by closing the game. Its finish uses the
    // stored wave, as the cached one belongs to this session. It also sets _gameEnded, which the
    // next wave start clears.
    if (data.LastLevelResult == LevelResultType::GameClosed) {
        SendLevelFinish(LevelResultType::GameClosed, data.LastWaveData);
    }

    _disposable.Add(_droneGameplayScreen->OnSwitchDroneWeaponType().Subscribe(
        [this](Scripts::Drone::DroneWeaponType type) {
            // Switching to other weapon types is not reported.
            if (type == Scripts::Drone::DroneWeaponType::SpecialRocket) SendSpecialDrone();
        }));

    _disposable.Add(_adsController->OnVideoAdsAvailable().Subscribe(
        [this](const Scripts::Services::AdsEventData& event) { SendAdsAvailable(event); }));
    _disposable.Add(_adsController->OnVideoAdsStarted().Subscribe(
        [this](const Scripts::Services::AdsEventData& event) { SendAdsStarted(event); }));
    _disposable.Add(_adsController->OnVideoAdsWatch().Subscribe(
        [this](const Scripts::Services::AdsEventData& event) { SendAdsWatch(event); }));
}

void AnalyticsController::TutorialStartEvent(const std::string& placement) {
    Send("tutorial_start", {{"step", placement}}, "Event TutorialStart: ");
}

void AnalyticsController::TutorialEndEvent(const std::string& placement) {
    Send("tutorial_end", {{"step", placement}}, "Event TutorialEnd: ");
}

// Builds the finish rows for a game being closed without sending them; the caller passes them to
// SendGameClosed. The wave is the one cached at the last wave start.
engine::AnalyticsParams AnalyticsController::GetGameClosedData() const {
    engine::AnalyticsParams params = LevelRows(_cashWaveData);
    params.emplace_back("result", std::string("game_closed"));
    params.emplace_back("progress", 0);
    params.emplace_back("time", _levelTimer->LevelTimeLength());
    params.emplace_back("mission_type", std::string("attack"));
    params.emplace_back("continue", 0);
    return params;
}

// Sends the rows as given and, unlike SendLevelFinish, neither reads nor sets _gameEnded.
void AnalyticsController::SendGameClosed(const engine::AnalyticsParams& data) {
    Send("level_finish", data, "Event finish: ");
}

// Text form of a value for the debug log; the SDK gets the typed value instead. The last line
// expects a string, and std::get throws if the variant holds some other type.
std::string AnalyticsController::ValueText(const engine::AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

void AnalyticsController::SendLevelStart(const WaveData& wave) {
    // Opens the way for one finish event; without this reset, SendLevelFinish would return early
    // for each later wave.
    _gameEnded = false;
    engine::AnalyticsParams params = LevelRows(wave);
    params.emplace_back("mission_type", std::string("defend"));
    // Logged whatever isDebug says.
    engine::Log::Info("RandomLevel: " + ValueText(_sceneController->IsRandomLevel()));
    Send("level_start", params, "Event start: ");
}

void AnalyticsController::SendLevelFinish(LevelResultType result, const WaveData& wave) {
    // The first finish after a start wins. If a wave end has reported a win, a lost game end that
    // follows without a new wave start is dropped.
    if (_gameEnded) return;
    _gameEnded = true;
    engine::AnalyticsParams params = LevelRows(wave);
    params.emplace_back("result", ResultName(result));
    // Progress is all or nothing: 1 for a win, 0 for a loss or a closed game.
    params.emplace_back("progress", result == LevelResultType::Win ? 1 : 0);
    params.emplace_back("time", _levelTimer->LevelTimeLength());
    params.emplace_back("mission_type", std::string("attack"));
    params.emplace_back("continue", 0);
    Send("level_finish", params, "Event finish: ");
}

void AnalyticsController::SendAdsAvailable(const Scripts::Services::AdsEventData& data) {
    Send("video_ads_available",
         {{"ad_type", data.AdsType},
          {"placement", data.Placement},
          {"result", std::string(data.AvailabilityResult ? "success" : "not_available")},
          {"connection", ConnectionText(data.Connection)}},
         "Event VideoAdsAvailable: ");
}

void AnalyticsController::SendAdsStarted(const Scripts::Services::AdsEventData& data) {
    Send("video_ads_started",
         {{"ad_type", data.AdsType},
          {"placement", data.Placement},
          {"result", std::string(data.AvailabilityResult ? "start" : "cancel")},
          {"connection", ConnectionText(data.Connection)}},
         "Event VideoAdsStarted: ");
}

void AnalyticsController::SendAdsWatch(const Scripts::Services::AdsEventData& data) {
    Send("video_ads_watch",
         {{"ad_type", data.AdsType},
          {"placement", data.Placement},
          {"result", data.WatchResult.value_or(std::string(Scripts::Services::AdsWatchResult::Canceled))},
          {"connection", ConnectionText(data.Connection)},
          {"level_number", LevelNumber()},
          {"level_name", _sceneController->SceneName()},
          {"level_count", LevelCount()},
          {"level_diff", std::string("common")},
          {"level_loop", _sceneController->LevelLoop()},
          {"level_random", _sceneController->IsRandomLevel()},
          {"level_type", std::string("common")}},
         "Event VideoAdsWatch: ");
}

void AnalyticsController::SendItemUnlock(const Scripts::Lobby::GameItemData& item) {
    Send("game_item_unlock",
         {{"item_type", item.GameItemName}, {"item_level", item.ItemLevel}, {"level_count", LevelCount()}},
         "Event GameItemUnlock: ");
}

void AnalyticsController::SendSpecialDrone() {
    Send("special_drone",
         {{"level_number", LevelNumber()},
          {"level_name", _sceneController->SceneName()},
          {"level_count", LevelCount()},
          {"level_loop", _sceneController->LevelLoop()}},
         "Event special weapon use: ");
}

void AnalyticsController::Send(const std::string& event, const engine::AnalyticsParams& params,
                               const std::string& logPrefix) {
    // The flag governs only the log line; the event goes to the SDK either way. The line holds one
    // "[key, value]" pair per row, separated by line breaks.
    if (_playerConfig->isDebug) {
        std::string line = logPrefix;
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i > 0) line += '\n';
            line += "[" + params[i].first + ", " + ValueText(params[i].second) + "]";
        }
        engine::Log::Info(line);
    }
    _analyticsSdk->ReportEvent(event, params);
    // The buffer is sent after every event, so an event does not wait for later ones to fill it.
    _analyticsSdk->SendBuffer();
}

// The rows shared by the level start and finish events; callers append their own after these. Only
// level_name depends on the wave passed in, while the others come from the current player record
// and scene controller.
engine::AnalyticsParams AnalyticsController::LevelRows(const WaveData& wave) const {
    return {{"level_number", LevelNumber()},
            {"level_name", WaveLevelName(wave)},
            {"level_count", LevelCount()},
            {"level_diff", std::string("common")},
            {"level_loop", _sceneController->LevelLoop()},
            {"level_random", _sceneController->IsRandomLevel()},
            {"level_type", std::string("common")},
            {"game_mode", std::string("classic")}};
}

std::string AnalyticsController::WaveLevelName(const WaveData& wave) const {
    // Index + 1 in 64 bits: a stored index at the top of the range must not wrap.
    const long long waveNumber = static_cast<long long>(wave.Index) + 1;
    // For a scene named "City" and wave index 0 this gives "City_1_defend" when the scene
    // controller reports a defender, otherwise "City_1_attack".
    return _sceneController->SceneName() + "_" + std::to_string(waveNumber) + "_" +
           (_sceneController->IsDefender() ? "defend" : "attack");
}

// The stored level counts from zero and the reported one from one, so a stored 0 is sent as 1.
int AnalyticsController::LevelNumber() const {
    const int level = _dataController->Data().Level;
    // A record at the top of the range keeps its level number there rather than wrapping.
    return level == std::numeric_limits<int>::max() ? level : level + 1;
}

// RealLevel is sent as stored, without the shift that LevelNumber applies.
int AnalyticsController::LevelCount() const {
    return _dataController->Data().RealLevel;
}

}  // namespace Game

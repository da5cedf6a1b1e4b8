/*
 * Keeps one player record in memory and mirrors it as JSON text in a key-value store. Construct
 * must run first because it supplies the pointers everything else uses; Initialize then subscribes
 * to the events and loads the record. Until that load has finished, reading the record throws and
 * saving is refused. Callers change the live record in place, so a change reaches the store only
 * with the next save. Purchases go through one shared routine that changes ownership and money
 * together and then saves.
 */
#include "foundation/data/PlayerDataController.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/data/MoneyArithmetic.h"
#include "foundation/data/PlayerDataJson.h"

namespace Game::Scripts::Infrastructure {

namespace {

constexpr std::string_view logPrefix = "[PlayerDataController] ";

void LogLine(std::string_view text) {
    engine::Log::Info(std::string(logPrefix) + std::string(text));
}

struct MajorMinor {
    int major;
    int minor;
};

// Accepts the text only if all of it is one int. Parsing "18b" stops at the "b", so the end check
// rejects it, and a number too large for an int is reported as an error.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The first two dot-separated parts of a version; none when they are not both integers.
std::optional<MajorMinor> ParseMajorMinor(std::string_view version) {
    // For "2.17.5" the major part is "2", the rest is "17.5" and the minor part is "17"; anything
    // after the second dot is ignored. A version without a dot, such as "2", gives no result.
    const std::size_t firstDot = version.find('.');
    if (firstDot == std::string_view::npos) return std::nullopt;
    const std::string_view rest = version.substr(firstDot + 1);
    const auto major = ParseNumber(version.substr(0, firstDot));
    const auto minor = ParseNumber(rest.substr(0, rest.find('.')));
    if (!major || !minor) return std::nullopt;
    return MajorMinor{*major, *minor};
}

bool IsOlderThan2_18(MajorMinor version) {
    return version.major < 2 || (version.major == 2 && version.minor <= 17);
}

}  // namespace

void PlayerDataController::Construct(const Configs::DronesConfig& dronesConfig,
                                     EngineEventsHandler& engineEventsHandler, LevelEvents& levelEvents,
                                     engine::IKeyValueStore& store, const engine::IApplication& application) {
    _dronesConfig = &dronesConfig;
    _engineEventsHandler = engineEventsHandler;
    _levelEvents = &levelEvents;
    _store = &store;
    _application = &application;
}

PlayerData& PlayerDataController::Data() {
    // Failing loudly here keeps a caller from changing a record that the later load would replace.
    if (!_data) throw std::logic_error("PlayerDataController: Data is read before the record was loaded");
    return *_data;
}

const PlayerData& PlayerDataController::Data() const {
    return const_cast<PlayerDataController&>(*this).Data();
}

void PlayerDataController::CompleteTutorial() {
    Data().isTutorialDone = true;
}

void PlayerDataController::IncrementMoney(int value) {
    PlayerData& data = Data();
    // The cast widens the sum before it is formed. With 2147483600 and a value of 100, the sum
    // 2147483700 is stored as 2147483647; without the cast the int addition would overflow first.
    data.Money = ClampToMoney(static_cast<std::int64_t>(data.Money) + value);
    _onMoneyChange.Execute();
}

void PlayerDataController::Save() {
    if (!_data) {
        // A save before the load would overwrite the stored progress with an empty record.
        engine::Log::Error(std::string(logPrefix) + "Save skipped: the record is not loaded yet");
        return;
    }
    const std::string json = PlayerDataToJson(*_data);
    LogLine("Save: " + json);
    _store->SetString(std::string(PlayerDataKey), json);
}

bool PlayerDataController::BuyMachineGun(int id) {
    // An ID missing from the catalogue becomes an empty cost, which Purchase refuses, so a missing
    // item is never treated as free.
    const auto* item = _dronesConfig->GetMachineGunData(id);
    return Purchase(Data().GetMachineGunItemData(id), item ? std::optional(item->cost) : std::nullopt);
}

bool PlayerDataController::BuyRocket(int id) {
    const auto* item = _dronesConfig->GetRocketData(id);
    return Purchase(Data().GetRocketItemData(id), item ? std::optional(item->cost) : std::nullopt);
}

bool PlayerDataController::BuyDrone(int id) {
    const auto* item = _dronesConfig->GetDroneData(id);
    return Purchase(Data().GetDroneItemData(id), item ? std::optional(item->cost) : std::nullopt);
}

bool PlayerDataController::Purchase(ItemData* entry, std::optional<int> cost) {
    PlayerData& data = Data();
    // Every refusal happens before the first change. The comparison is strict, so Money of 500
    // buys an item costing 500 and leaves 0.
    if (!entry || !cost || data.Money < *cost) return false;
    entry->IsPurchased = true;
    data.Money = ClampToMoney(static_cast<std::int64_t>(data.Money) - *cost);
    _onMoneyChange.Execute();
    // Saving after both changes puts the item and its payment into the same write.
    Save();
    return true;
}

void PlayerDataController::Initialize() {
    if (!_levelEvents) throw std::logic_error("PlayerDataController: Initialize before Construct");
    _disposables.Add(_levelEvents->OnGameStart().Subscribe([this] {
        _gameIsStarted = true;
        Save();
    }));
    _disposables.Add(_levelEvents->OnGameEnd().Subscribe([this](bool isWin) {
        _gameIsStarted = false;
        Data().LastLevelResult = isWin ? Enum::LevelResultType::Win : Enum::LevelResultType::Lose;
        Save();
    }));
    _disposables.Add(_levelEvents->OnWaveStart().Subscribe([this](const WaveData& wave) {
        Data().LastWaveData = wave;
        Save();
    }));
    _disposables.Add(_engineEventsHandler->OnApplicationQuitEvent().Subscribe([this] {
        // A quit during a battle is recorded as GameClosed. Outside a battle the result becomes
        // None, which replaces an earlier Win or Lose.
        Data().LastLevelResult =
            _gameIsStarted ? Enum::LevelResultType::GameClosed : Enum::LevelResultType::None;
        Save();
    }));
    Load();
}

void PlayerDataController::Dispose() {
    LogLine("Game close");
    Save();
}

void PlayerDataController::Load() {
    const std::string json = _store->GetString(std::string(PlayerDataKey));
    LogLine("Json: " + json);
    if (json.empty()) {
        LogLine("Json is empty");
        _data = NewRecord();
        return;
    }
    // The text is read into a local record, and the live one is assigned only once the outcome is
    // settled, so a failed read never leaves it half filled.
    PlayerData record;
    try {
        record = PlayerDataFromJson(json);
    } catch (const UnreadablePlayerDataError& error) {
        engine::Log::Warning(std::string(logPrefix) + "Json is unreadable: " + error.what() +
                             ". Save will be recreated.");
        _data = NewRecord();
        return;
    }
    engine::Log::Info(engine::Log::Format("[{0}] {1}", "PlayerDataController", record.ToString()));
    if (record.appVersion.empty()) {
        LogLine("Json have not app version");
        record = NewRecord();
        engine::Log::Warning("App version is empty. Regenerating data model");
    }
    record = ApplyVersionRule(std::move(record));
    // A kept record takes the running version as well, so a 2.18 record loaded by a later version
    // carries that later version from its next save on.
    record.appVersion = _application->Version();
    _data = std::move(record);
}

PlayerData PlayerDataController::ApplyVersionRule(PlayerData record) const {
    const auto version = ParseMajorMinor(record.appVersion);
    if (!version) {
        engine::Log::Warning(std::string(logPrefix) + "App version is unreadable: " + record.appVersion +
                             ". Save will be recreated.");
        return NewRecord();
    }
    if (IsOlderThan2_18(*version)) {
        LogLine("App version is old: " + record.appVersion + ". Save will be recreated.");
        return NewRecord();
    }
    return record;
}

PlayerData PlayerDataController::NewRecord() const {
    PlayerData record;
    record.appVersion = _application->Version();
    return record;
}

}  // namespace Game::Scripts::Infrastructure

/*
 * Carries the level-end report of an unfinished battle from one run to the next through the
 * key-value store. Bus events set and clear _isGameStarted, and that flag decides whether a pause,
 * a resume or a disable touches the record. Saving turns the analytics service's parameters into
 * text rows and then JSON; the next Start goes back the same way and hands the result to
 * SendGameClosed. Construct must come before Start.
 */
#include "services/progress/ExitGameAnalyticsHandler.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/IKeyValueStore.h"
#include "foundation/events/LevelEvents.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game {

void ExitGameAnalyticsHandler::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                         IAnalyticsController& analyticsService,
                                         engine::IKeyValueStore& store) {
    _levelEvents = &levelEvents;
    _analyticsService = &analyticsService;
    _store = &store;
}

void ExitGameAnalyticsHandler::Start() {
    // Construct sets the three pointers together, so this one check covers them all.
    if (_levelEvents == nullptr) {
        throw std::logic_error("ExitGameAnalyticsHandler on '" + GetGameObject().Path() +
                               "' was not injected");
    }
    _levelEvents->OnGameStart().Subscribe(GetGameObject(), [this] { _isGameStarted = true; });
    _levelEvents->OnGameEnd().Subscribe(GetGameObject(), [this](bool) { _isGameStarted = false; });
    TrySendGameClosedEvent();
}

void ExitGameAnalyticsHandler::OnDisable() {
    // The end of a battle clears the flag, so a disable after it stores nothing.
    if (_isGameStarted) SaveGameState();
}

void ExitGameAnalyticsHandler::OnApplicationPause(bool paused) {
    if (!_isGameStarted) return;
    if (paused) {
        SaveGameState();
    } else {
        // The battle goes on and can still report its own end; a record left here would be sent at
        // the next start as well.
        DeleteRecord();
    }
}

void ExitGameAnalyticsHandler::TrySendGameClosedEvent() {
    const std::string text = _store->GetString(LevelProgressionKey);
    if (text.empty()) return;
    EventData record;
    try {
        record = FromJson(text);
    } catch (const std::runtime_error& error) {
        // Edited by hand or cut short: nothing to send, and it must not be read again at every start.
        engine::Log::Error(std::string("ExitGameAnalyticsHandler: the stored record under \"") +
                           LevelProgressionKey + "\" is unreadable (" + error.what() + "); it is deleted");
        DeleteRecord();
        return;
    }
    // Sending comes before deleting, so a run that dies between the two leaves the record for the
    // next start instead of losing it.
    _analyticsService->SendGameClosed(ConvertEventDataToDictionary(record.rows));
    DeleteRecord();
}

void ExitGameAnalyticsHandler::SaveGameState() {
    // Values become text here, so a number is stored, and later sent, as a string.
    const EventData record{ConvertEventDataToList(_analyticsService->GetGameClosedData())};
    _store->SetString(LevelProgressionKey, ToJson(record));
    _store->Save();
}

void ExitGameAnalyticsHandler::ClearGameState() {
    DeleteRecord();
}

void ExitGameAnalyticsHandler::DeleteRecord() {
    _store->DeleteKey(LevelProgressionKey);
    _store->Save();
}

std::vector<ExitGameAnalyticsHandler::EventDataRow> ExitGameAnalyticsHandler::ConvertEventDataToList(
    const engine::AnalyticsParams& data) {
    std::vector<EventDataRow> rows;
    rows.reserve(data.size());
    for (const auto& [key, value] : data) rows.push_back({key, AnalyticsController::ValueText(value)});
    return rows;
}

engine::AnalyticsParams ExitGameAnalyticsHandler::ConvertEventDataToDictionary(
    const std::vector<EventDataRow>& data) {
    // A key repeated in a hand-edited record keeps its first value, as a map would refuse the second.
    engine::AnalyticsParams params;
    // The returned vector is a fresh copy that lives for the whole loop, so moving strings out of
    // it leaves data untouched.
    for (EventDataRow& row : FirstRowOfEachKey(data))
        params.emplace_back(std::move(row.key), std::move(row.value));
    return params;
}

std::string ExitGameAnalyticsHandler::ToJson(const EventData& data) {
    return LevelProgressionToJson(data.rows);
}

ExitGameAnalyticsHandler::EventData ExitGameAnalyticsHandler::FromJson(const std::string& text) {
    EventData data{LevelProgressionFromJson(text)};
    // Nothing a game could have stored: sent, it would reach the dashboards as a level end without a level.
    if (data.rows.empty()) throw std::runtime_error("an empty \"rows\" list");
    return data;
}

}  // namespace Game

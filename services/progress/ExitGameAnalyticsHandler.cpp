#include "services/progress/ExitGameAnalyticsHandler.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/IKeyValueStore.h"
#include "foundation/events/LevelEvents.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game {
namespace {

// A record is an object holding a list of objects: three levels.
constexpr std::size_t maxRecordDepth = 8;

}  // namespace

void ExitGameAnalyticsHandler::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                         IAnalyticsController& analyticsService,
                                         engine::IKeyValueStore& store) {
    _levelEvents = &levelEvents;
    _analyticsService = &analyticsService;
    _store = &store;
}

void ExitGameAnalyticsHandler::Start() {
    if (_levelEvents == nullptr) {
        throw std::logic_error("ExitGameAnalyticsHandler on '" + GetGameObject().Path() +
                               "' was not injected");
    }
    _levelEvents->OnGameStart().Subscribe(GetGameObject(), [this] { _isGameStarted = true; });
    _levelEvents->OnGameEnd().Subscribe(GetGameObject(), [this](bool) { _isGameStarted = false; });
    TrySendGameClosedEvent();
}

void ExitGameAnalyticsHandler::OnDisable() {
    if (_isGameStarted) SaveGameState();
}

void ExitGameAnalyticsHandler::OnApplicationPause(bool paused) {
    if (!_isGameStarted) return;
    if (paused) {
        SaveGameState();
    } else {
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
    _analyticsService->SendGameClosed(ConvertEventDataToDictionary(record.rows));
    DeleteRecord();
}

void ExitGameAnalyticsHandler::SaveGameState() {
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
    engine::AnalyticsParams params;
    for (const EventDataRow& row : data) {
        // A key repeated in a hand-edited record keeps its first value, as a map would refuse the second.
        bool seen = false;
        for (const auto& entry : params) seen = seen || entry.first == row.key;
        if (!seen) params.emplace_back(row.key, row.value);
    }
    return params;
}

std::string ExitGameAnalyticsHandler::ToJson(const EventData& data) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const EventDataRow& row : data.rows) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["key"] = row.key;
        entry["value"] = row.value;
        rows.push_back(std::move(entry));
    }
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["rows"] = std::move(rows);
    // Invalid UTF-8 in a scene name is replaced rather than thrown at a pause.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ExitGameAnalyticsHandler::EventData ExitGameAnalyticsHandler::FromJson(const std::string& text) {
    nlohmann::json record;
    try {
        record = engine::ReadJson(text, {.maxDepth = maxRecordDepth, .onDuplicateKey = {}});
    } catch (const engine::JsonReadError& error) {
        throw std::runtime_error(std::string("not JSON: ") + error.what());
    }
    if (!record.is_object()) throw std::runtime_error("not a JSON object");
    const auto rows = record.find("rows");
    if (rows == record.end() || !rows->is_array()) throw std::runtime_error("no \"rows\" list");
    // Nothing a game could have stored: sent, it would reach the dashboards as a level end without a level.
    if (rows->empty()) throw std::runtime_error("an empty \"rows\" list");
    EventData data;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const auto key = row.is_object() ? row.find("key") : row.end();
        const auto value = row.is_object() ? row.find("value") : row.end();
        if (!row.is_object() || key == row.end() || value == row.end() || !key->is_string() ||
            !value->is_string()) {
            throw std::runtime_error("row " + std::to_string(i) + " is not {\"key\": text, \"value\": text}");
        }
        data.rows.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}

}  // namespace Game

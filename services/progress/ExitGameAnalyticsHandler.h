#pragma once

// Keeps a battle that the operating system or a quit interrupts from going unreported: while a battle
// runs, every pause and the component's disable store the running game's level_finish parameters under
// "LevelProgression" in the key-value store, a resume deletes them, and the next start sends a stored
// record and deletes it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/IKeyValueStore.h"
#include "engine/sdk/SdkTypes.h"
#include "foundation/events/LevelEvents.h"
#include "services/analytics/IAnalyticsController.h"
#include "services/progress/LevelProgressionRecord.h"

namespace Game {

class ExitGameAnalyticsHandler final : public engine::Component {
public:
    static constexpr const char* LevelProgressionKey = "LevelProgression";

    // One stored parameter: its key and its value in text form.
    using EventDataRow = LevelProgressionRow;
    struct EventData {
        std::vector<EventDataRow> rows;
    };

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents, IAnalyticsController& analyticsService,
                   engine::IKeyValueStore& store);

    // Sends a stored record as level_finish and deletes it; an unreadable one is logged and deleted.
    void TrySendGameClosedEvent();
    // Stores the running game's level_finish parameters, replacing an earlier record.
    void SaveGameState();
    void ClearGameState();
    void SetGameStarted(bool value) { _isGameStarted = value; }
    bool IsGameStarted() const { return _isGameStarted; }

    static std::vector<EventDataRow> ConvertEventDataToList(const engine::AnalyticsParams& data);
    static engine::AnalyticsParams ConvertEventDataToDictionary(const std::vector<EventDataRow>& data);
    // The stored text: compact JSON {"rows":[{"key":..,"value":..},..]}.
    static std::string ToJson(const EventData& data);
    // Throws std::runtime_error saying what is wrong when the text is not such a record.
    static EventData FromJson(const std::string& text);

protected:
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void DeleteRecord();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    IAnalyticsController* _analyticsService = nullptr;
    engine::IKeyValueStore* _store = nullptr;
    bool _isGameStarted = false;
};

}  // namespace Game

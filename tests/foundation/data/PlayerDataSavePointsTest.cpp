/*
 * Checks when the record is written to the store and what it then holds. Battle events and the
 * application quit are fired through the fixture, and the controller answers each with one save of
 * the whole record. Save and Dispose are also called directly to pin their log lines. A teardown
 * before the load must leave the store alone, because there is no loaded record to write.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "foundation/data/PlayerDataJson.h"
#include "tests/foundation/data/PlayerDataFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Enum::LevelResultType;
using Testing::PlayerDataFixture;

class PlayerDataSave : public ::testing::Test {
protected:
    // Loads first, since a save without a loaded record is skipped.
    PlayerDataSave() { fixture.controller.Initialize(); }

    PlayerData StoredRecord() const { return PlayerDataFromJson(fixture.Stored()); }

    PlayerDataFixture fixture;
};

TEST(PlayerDataSavePoints, every_battle_event_and_the_quit_save_the_whole_record_with_its_change) {
    using Step = std::function<void(PlayerDataFixture&)>;
    const Step start = [](PlayerDataFixture& f) { f.levelEvents.OnGameStart().Execute(); };
    const Step win = [](PlayerDataFixture& f) { f.levelEvents.OnGameEnd().Execute(true); };
    const Step lose = [](PlayerDataFixture& f) { f.levelEvents.OnGameEnd().Execute(false); };
    const Step wave = [](PlayerDataFixture& f) { f.levelEvents.OnWaveStart().Execute({2, "attack"}); };
    const Step quit = [](PlayerDataFixture& f) { f.Quit(); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        LevelResultType storedResult;
        WaveData storedWave;
    };
    // The stored result depends on whether a battle is running. A quit after start stores
    // GameClosed, but a quit after a finished battle stores None, replacing the Win saved one step
    // earlier. The wave stays in the record when the battle is won, and is empty where no wave was
    // started.
    const Case cases[] = {
        {"battle started", {start}, LevelResultType::None, {}},
        {"wave started", {start, wave}, LevelResultType::None, {2, "attack"}},
        {"battle won", {start, wave, win}, LevelResultType::Win, {2, "attack"}},
        {"battle lost", {start, lose}, LevelResultType::Lose, {}},
        {"quit during a battle", {start, wave, quit}, LevelResultType::GameClosed, {2, "attack"}},
        {"quit in the lobby after a battle", {start, win, quit}, LevelResultType::None, {}},
        {"quit before any battle", {quit}, LevelResultType::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDataFixture f;
        f.controller.Initialize();
        for (const Step& step : c.steps) step(f);

        // The count equals the number of steps, so an event that saved twice or not at all would
        // show here.
        EXPECT_EQ(f.WritesSinceStart(), c.steps.size()) << "one save per event";
        const PlayerData stored = PlayerDataFromJson(f.Stored());
        EXPECT_EQ(stored.LastLevelResult, c.storedResult);
        EXPECT_EQ(stored.LastWaveData, c.storedWave);
        EXPECT_EQ(stored, f.controller.Data());
    }
}

TEST_F(PlayerDataSave, a_save_logs_the_stored_text_under_the_record_key) {
    fixture.controller.Data().Money = 40;
    // Opened after the load and the direct change of Money, so the save line is the only one
    // expected.
    engine::LogCapture log;
    fixture.controller.Save();

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "[PlayerDataController] Save: " + fixture.Stored());
    EXPECT_EQ(StoredRecord().Money, 40);
    EXPECT_EQ(fixture.store.GetString("PlayerData"), PlayerDataToJson(fixture.controller.Data()));
}

// The teardown saves again after the quit, and that second save must not turn GameClosed into
// None. Comparing the full text before and after shows that nothing else moved either.
TEST_F(PlayerDataSave, the_teardown_logs_the_close_and_saves_what_the_quit_stored) {
    fixture.levelEvents.OnGameStart().Execute();
    fixture.Quit();
    const std::string afterQuit = fixture.Stored();

    engine::LogCapture log;
    fixture.controller.Dispose();

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "[PlayerDataController] Game close");
    EXPECT_EQ(log.Lines()[1], "[PlayerDataController] Save: " + afterQuit);
    EXPECT_EQ(fixture.Stored(), afterQuit);
    EXPECT_EQ(StoredRecord().LastLevelResult, LevelResultType::GameClosed);
}

// Initialize is never called here. Writing at this point would replace the stored level 9 with a
// record that was never read, so Dispose logs an error and leaves the text as it was.
TEST(PlayerDataSavePoints, a_teardown_before_the_load_keeps_the_stored_progress) {
    const std::string stored = R"({"Level":9,"appVersion":"2.18"})";
    PlayerDataFixture fixture(stored);
    engine::LogCapture log;
    fixture.controller.Dispose();

    EXPECT_EQ(fixture.Stored(), stored);
    EXPECT_EQ(fixture.WritesSinceStart(), 0u);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].line, "[PlayerDataController] Save skipped: the record is not loaded yet");
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

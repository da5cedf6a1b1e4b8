#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/InMemoryKeyValueStore.h"
#include "engine/scene/World.h"
#include "foundation/events/LevelEvents.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAnalyticsController.h"
#include "services/progress/ExitGameAnalyticsHandler.h"

namespace Game::Testing {
namespace {

constexpr const char* key = ExitGameAnalyticsHandler::LevelProgressionKey;

// A running game's level_finish rows of every value kind, a text needing escapes among them; what is
// sent is kept.
class RecordingAnalytics final : public IAnalyticsController {
public:
    void TutorialStartEvent(const std::string&) override {}
    void TutorialEndEvent(const std::string&) override {}
    engine::AnalyticsParams GetGameClosedData() const override {
        return {{"level_number", 4},
                {"level_name", std::string("Hill \"B\"_2_defend")},
                {"level_random", true},
                {"result", std::string("game_closed")},
                {"time", 61}};
    }
    void SendGameClosed(const engine::AnalyticsParams& data) override { sent.push_back(data); }

    std::vector<engine::AnalyticsParams> sent;
};

constexpr const char* storedText =
    R"({"rows":[{"key":"level_number","value":"4"},{"key":"level_name","value":"Hill \"B\"_2_defend"},)"
    R"({"key":"level_random","value":"True"},{"key":"result","value":"game_closed"},)"
    R"({"key":"time","value":"61"}]})";

// The handler on an object of its own world, with the bus, the store and analytics it is given.
struct HandlerWorld {
    // The quit disables the handler, which may store a record: the bus, analytics and the store it was
    // given must still be there.
    ~HandlerWorld() { world.Quit(); }

    // The handler wakes and starts: a stored record is sent then.
    void Start() {
        object.SetActive(false);
        handler = &object.AddComponent<ExitGameAnalyticsHandler>();
        handler->Construct(events, analytics, store);
        handler->MarkInjected();
        object.SetActive(true);
        world.Step();
    }

    engine::LogCapture log;
    engine::World world;
    engine::CurrentWorldScope current = world.MakeCurrent();
    Scripts::Infrastructure::LevelEvents events;
    RecordingAnalytics analytics;
    engine::InMemoryKeyValueStore store;
    engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("ExitGameAnalytics");
    ExitGameAnalyticsHandler* handler = nullptr;
};

struct LifeCase {
    const char* what;
    std::function<void(HandlerWorld&)> play;
    const char* stored;  // the record left under the key, "" for none
};

TEST(ExitGameRecord, is_stored_only_while_a_game_runs_and_a_resume_deletes_it) {
    const auto start = [](HandlerWorld& t) { t.events.OnGameStart().Execute(); };
    const auto pause = [](HandlerWorld& t) { t.world.Pause(true); };
    const auto resume = [](HandlerWorld& t) { t.world.Pause(false); };
    const LifeCase cases[] = {
        {"paused in battle",
         [&](HandlerWorld& t) {
             start(t);
             pause(t);
         },
         storedText},
        {"paused and resumed in battle",
         [&](HandlerWorld& t) {
             start(t);
             pause(t);
             resume(t);
         },
         ""},
        {"paused in the lobby", [&](HandlerWorld& t) { pause(t); }, ""},
        {"paused after a win",
         [&](HandlerWorld& t) {
             start(t);
             t.events.OnGameEnd().Execute(true);
             pause(t);
         },
         ""},
        {"paused after a loss",
         [&](HandlerWorld& t) {
             start(t);
             t.events.OnGameEnd().Execute(false);
             pause(t);
         },
         ""},
        {"disabled in battle",
         [&](HandlerWorld& t) {
             start(t);
             t.object.SetActive(false);
         },
         storedText},
        {"disabled in the lobby", [&](HandlerWorld& t) { t.object.SetActive(false); }, ""},
    };
    for (const LifeCase& life : cases) {
        SCOPED_TRACE(life.what);
        HandlerWorld fresh;
        fresh.Start();
        const std::size_t savesBefore = fresh.store.SaveCount();
        life.play(fresh);
        EXPECT_EQ(fresh.store.GetString(key), life.stored);
        if (std::string(life.stored).empty()) {
            EXPECT_FALSE(fresh.store.HasKey(key));
        } else {
            EXPECT_GT(fresh.store.SaveCount(), savesBefore) << "the store is saved with the record";
        }
        EXPECT_TRUE(fresh.analytics.sent.empty());
    }
}

TEST(ExitGameRecord, a_stored_record_is_sent_at_the_next_start_as_texts_in_order_and_deleted) {
    HandlerWorld next;
    next.store.SetString(key, storedText);
    next.Start();
    ASSERT_EQ(next.analytics.sent.size(), 1u);
    const engine::AnalyticsParams expected{{"level_number", std::string("4")},
                                           {"level_name", std::string("Hill \"B\"_2_defend")},
                                           {"level_random", std::string("True")},
                                           {"result", std::string("game_closed")},
                                           {"time", std::string("61")}};
    EXPECT_EQ(next.analytics.sent[0], expected);
    EXPECT_FALSE(next.store.HasKey(key));
    EXPECT_GE(next.store.SaveCount(), 1u);
}

TEST(ExitGameRecord, an_unreadable_record_is_logged_in_one_line_and_deleted_and_nothing_is_sent) {
    const char* unreadable[] = {
        "{\"rows\":[{\"key\":\"level_number\"",               // cut short
        "[]",                                                 // not an object
        "{\"rows\":{}}",                                      // rows not a list
        "{}",                                                 // no rows
        "{\"rows\":[]}",                                      // an empty list of rows
        "{\"rows\":[{\"key\":\"level_number\"}]}",            // a row without its value
        "{\"rows\":[{\"key\":\"time\",\"value\":61}]}",       // a value that is not text
        "{\"rows\":[[\"level_number\",\"4\"]]}",              // a row that is not an object
        "{\"rows\":[{\"key\":[[[[[[[[[[1]]]]]]]]]]}]}",       // nested past any record
        "{\"rows\":[{\"key\":\"a\",\"value\":\"b\"}]} tail",  // text after the record
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        HandlerWorld fresh;
        fresh.store.SetString(key, text);
        fresh.Start();
        EXPECT_TRUE(fresh.analytics.sent.empty());
        EXPECT_FALSE(fresh.store.HasKey(key));
        int mentions = 0;
        for (const std::string& line : fresh.log.Lines()) mentions += line.find(key) != std::string::npos;
        EXPECT_EQ(mentions, 1);
    }
}

}  // namespace
}  // namespace Game::Testing

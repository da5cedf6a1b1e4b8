/*
 * Pins the order in which subscribers of one event bus react to a battle's start and end. Each
 * subscriber, and the store's write hook, appends a line to one list or captures the stored record
 * at the moment it is called, so the result shows who ran before whom. The order of the
 * subscribing calls is what is under test: moving one of them changes the expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "foundation/data/PlayerDataJson.h"
#include "foundation/events/LevelTimer.h"
#include "tests/foundation/data/PlayerDataFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

// The application services subscribe to the bus in their initialise order: the scene flow (here a
// stand-in that counts the battle), then the saved data, then the level timer.
TEST(BusSubscriptionOrder, one_battle_start_counts_the_battle_then_saves_it_then_resets_the_timer) {
    engine::CompositeDisposable subscriptions;
    Testing::PlayerDataFixture f;
    engine::Time time;
    LevelTimer timer;
    timer.Construct(f.levelEvents, time);

    std::vector<std::string> heard;
    // Subscribed ahead of the two Initialize() calls, so the count has already gone up when the
    // data is saved.
    subscriptions.Add(f.levelEvents.OnGameStart().Subscribe([&] {
        ++f.controller.Data().RealLevel;
        heard.push_back("scene flow counts the battle");
    }));
    f.controller.Initialize();
    timer.Initialize();
    // Reads the count back from the stored text rather than from memory, so the line proves what
    // was really written.
    f.store.onWrite = [&] {
        heard.push_back("saved RealLevel " + std::to_string(PlayerDataFromJson(f.Stored()).RealLevel) +
                        " while the timer reads " + std::to_string(timer.LevelTimeLength()));
    };
    // 300 frames of 1/60 s bring the timer to 5. A saved line with 5 and a later line with 0 place
    // the reset between them.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        time.BeginFrame(1.0 / 60.0);
        timer.Tick();
    }
    subscriptions.Add(f.levelEvents.OnGameStart().Subscribe([&] {
        heard.push_back("later subscriber reads the timer at " + std::to_string(timer.LevelTimeLength()));
    }));

    f.levelEvents.OnGameStart().Execute();

    const std::vector<std::string> expected{"scene flow counts the battle",
                                            "saved RealLevel 1 while the timer reads 5",
                                            "later subscriber reads the timer at 0"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(f.WritesSinceStart(), 1u);
}

TEST(BusSubscriptionOrder, a_battle_end_is_saved_before_later_subscribers_hear_it) {
    Testing::PlayerDataFixture f;
    f.controller.Initialize();
    std::string storedWhenHeard;
    const auto subscription =
        f.levelEvents.OnGameEnd().Subscribe([&](bool) { storedWhenHeard = f.Stored(); });

    f.levelEvents.OnGameStart().Execute();
    f.levelEvents.OnGameEnd().Execute(true);

    // The string is still empty if the subscriber was never called, so this stops the test before
    // the parse.
    ASSERT_FALSE(storedWhenHeard.empty());
    EXPECT_EQ(PlayerDataFromJson(storedWhenHeard).LastLevelResult, Enum::LevelResultType::Win);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

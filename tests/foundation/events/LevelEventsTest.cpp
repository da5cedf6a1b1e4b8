/*
 * Raises the commands of the level event bus by hand and records what the subscribers hear as
 * short strings in one list. The first test gives each command one subscriber and checks payload
 * and routing; the second gives one command several subscribers and checks their order. Comparing
 * the whole list also catches a missing, extra or misrouted call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {
namespace {

TEST(LevelEvents, each_command_carries_its_own_payload_to_its_own_subscribers) {
    engine::CompositeDisposable subscriptions;
    LevelEvents events;
    std::vector<std::string> heard;
    subscriptions.Add(events.OnSceneLoaded().Subscribe(
        [&](SceneType scene) { heard.push_back("scene " + std::to_string(int(scene))); }));
    subscriptions.Add(events.OnGameStart().Subscribe([&] { heard.push_back("start"); }));
    subscriptions.Add(
        events.OnGameEnd().Subscribe([&](bool isWin) { heard.push_back(isWin ? "won" : "lost"); }));
    subscriptions.Add(events.OnWaveEnd().Subscribe(
        [&](const WaveData& w) { heard.push_back("wave end " + std::to_string(w.Index)); }));
    // Adds the level type to the text, so both fields of the payload are checked; the wave end
    // above reports the index alone.
    subscriptions.Add(events.OnWaveStart().Subscribe([&](const WaveData& w) {
        heard.push_back("wave start " + std::to_string(w.Index) + " " + w.LevelType);
    }));
    subscriptions.Add(events.OnGameItemUnlock().Subscribe([&](const Lobby::GameItemData& item) {
        heard.push_back("unlock " + item.GameItemName + " " + std::to_string(item.ItemLevel));
    }));
    subscriptions.Add(events.OnPlayerHit().Subscribe([&](const Drone::HitData& hit) {
        heard.push_back("hit " + std::to_string(hit.NumberOfTargets) + "/" +
                        std::to_string(hit.NumberOfKilled));
    }));

    events.OnSceneLoaded().Execute(SceneType::Lobby);
    events.OnGameStart().Execute();
    events.OnWaveStart().Execute({1, "defend"});
    // Heard as "hit 3/2": targets, then killed. The three floats are passed along but not reported
    // by the subscriber.
    events.OnPlayerHit().Execute({3, 2, {1.0f, 0.0f, 4.0f}});
    events.OnWaveEnd().Execute({1, "defend"});
    events.OnGameEnd().Execute(false);
    events.OnGameItemUnlock().Execute({"Drone_soft", 2});

    // Follows the order of the raises, not that of the subscriptions: the hit comes before the
    // wave end although its subscriber was added last. Seven raises give exactly seven entries, so
    // a command that reached another's subscriber would add one.
    const std::vector<std::string> expected{"scene 1",    "start", "wave start 1 defend", "hit 3/2",
                                            "wave end 1", "lost",  "unlock Drone_soft 2"};
    EXPECT_EQ(heard, expected);
}

TEST(LevelEvents, subscribers_hear_a_raise_in_subscription_order_and_a_late_one_misses_earlier_waves) {
    engine::CompositeDisposable subscriptions;
    LevelEvents events;
    std::vector<std::string> heard;
    subscriptions.Add(events.OnWaveStart().Subscribe(
        [&](const WaveData& w) { heard.push_back("first " + std::to_string(w.Index)); }));
    subscriptions.Add(events.OnWaveStart().Subscribe(
        [&](const WaveData& w) { heard.push_back("second " + std::to_string(w.Index)); }));
    events.OnWaveStart().Execute({0, "attack"});
    // Joins after wave 0 was raised and gets no replay of it.
    subscriptions.Add(events.OnWaveStart().Subscribe(
        [&](const WaveData& w) { heard.push_back("late " + std::to_string(w.Index)); }));
    events.OnWaveStart().Execute({1, "attack"});

    // Two subscribers hear wave 0 and three hear wave 1, which makes five entries, with the late
    // one last.
    const std::vector<std::string> expected{"first 0", "second 0", "first 1", "second 1", "late 1"};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

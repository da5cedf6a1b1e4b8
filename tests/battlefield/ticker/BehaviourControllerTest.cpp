#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battlefield/ticker/BehaviourController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"

namespace Game::Scripts::Infrastructure {
namespace {

// A unit behaviour as the ticker sees it: only its object matters.
class Behaviour final : public engine::Component {};

class BehaviourTicker : public ::testing::Test {
protected:
    BehaviourTicker() { ticker.Initialize(); }

    Behaviour& Owner(const std::string& name) {
        return world.GetSceneManager().StartScene().CreateRoot(name).AddComponent<Behaviour>();
    }

    // Registers an action that journals its name with the frame it runs in.
    void Register(const std::string& name, Behaviour& owner) {
        ticker.AddToOrder([this, name] { runs[name].push_back(frame); }, owner);
    }
    // Registers an action that journals its name in the run order.
    void RegisterInOrder(const std::string& name, Behaviour& owner) {
        ticker.AddToOrder([this, name] { order.push_back(name); }, owner);
    }

    // Moves the cursor to `bucket` with empty ticks (nothing registered yet).
    void TickTo(int bucket) {
        while (ticker.OrderFrame() != bucket) ticker.Tick();
    }

    engine::World world;
    BehaviourController ticker;
    int frame = 0;
    std::map<std::string, std::vector<int>> runs;
    std::vector<std::string> order;
};

TEST_F(BehaviourTicker, a_hundred_frames_of_registrations_from_several_cursors_and_destroyed_owners) {
    Behaviour& first = Owner("First");
    Behaviour& second = Owner("Second");
    Behaviour& third = Owner("Third");
    Behaviour& fourth = Owner("Fourth");
    world.Step();
    // Registrations come before the frame's tick; a destruction ends its frame before the tick.
    const std::map<int, std::vector<std::pair<std::string, Behaviour*>>> registrations = {
        {0, {{"A", &first}, {"B", &second}}},
        {3, {{"C", &third}}},
        {26, {{"D", &second}}},
        {57, {{"E", &first}}},
        {58, {{"F", &fourth}}},
        {59, {{"G", &fourth}}},
    };
    for (frame = 0; frame < 100; ++frame) {
        if (const auto due = registrations.find(frame); due != registrations.end()) {
            for (const auto& [name, owner] : due->second) Register(name, *owner);
        }
        // Neither a disabled behaviour nor an inactive object stops its action.
        if (frame == 10) third.SetEnabled(false);
        if (frame == 30) third.GetGameObject().SetActive(false);
        if (frame == 40) {
            engine::Destroy(second.GetGameObject());
            world.Step();
        }
        ticker.Tick();
    }

    const std::map<std::string, std::vector<int>> expected = {
        // Registered first in frame 0: bucket 1, which the second registration skips.
        {"A", {8, 18, 27, 37, 47, 64, 74, 84, 94}},
        // Registered last in frame 0: the tick of that frame runs it.
        {"B", {0, 9, 19, 28, 38}},
        {"C", {3, 13, 23, 32, 42, 52, 59, 69, 79, 89, 99}},
        // Its owner is destroyed in frame 40.
        {"D", {26, 36}},
        {"E", {57, 65, 75, 85, 95}},
        {"F", {58, 67, 77, 87, 97}},
        {"G", {59, 69, 79, 89, 99}},
    };
    EXPECT_EQ(runs, expected);
}

TEST_F(BehaviourTicker, ten_registrations_from_cursor_three_fill_every_bucket_and_the_tenth_runs_next) {
    TickTo(3);
    Behaviour& owner = Owner("Unit");
    for (int i = 1; i <= 10; ++i) RegisterInOrder("r" + std::to_string(i), owner);
    EXPECT_EQ(ticker.OrderFrame(), 3);

    for (int i = 0; i < 10; ++i) ticker.Tick();
    // Buckets 4..9, 0..3 hold r1..r10; the ticks run buckets 3, 4, ..., 2.
    const std::vector<std::string> expected = {"r10", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
    EXPECT_EQ(order, expected);
}

TEST_F(BehaviourTicker, the_cursor_wraps_from_nine_to_zero_on_a_registration_and_on_a_tick) {
    TickTo(9);
    RegisterInOrder("late", Owner("Unit"));
    EXPECT_EQ(ticker.OrderFrame(), 0);
    ticker.Tick();
    EXPECT_EQ(order, std::vector<std::string>{"late"});
    EXPECT_EQ(ticker.OrderFrame(), 1);

    TickTo(9);
    ticker.Tick();
    EXPECT_EQ(ticker.OrderFrame(), 0);
}

TEST_F(BehaviourTicker, with_no_registrations_every_tick_advances_the_cursor) {
    for (int i = 1; i <= 25; ++i) {
        ticker.Tick();
        EXPECT_EQ(ticker.OrderFrame(), i % 10);
    }
}

TEST_F(BehaviourTicker, a_registration_made_by_a_running_action_moves_the_cursor_before_the_tick_steps_it) {
    Behaviour& owner = Owner("Unit");
    bool registered = false;
    ticker.AddToOrder(
        [&] {
            order.push_back("spawner");
            if (registered) return;
            registered = true;
            RegisterInOrder("spawned", owner);
        },
        owner);
    ASSERT_EQ(ticker.OrderFrame(), 1);
    ticker.Tick();
    // The nested registration went to bucket 2; the tick's own step then ends on 3.
    EXPECT_EQ(ticker.OrderFrame(), 3);
    EXPECT_EQ(order, std::vector<std::string>{"spawner"});

    // Buckets 3..9, 0, 1 (the spawner), 2 (the spawned action).
    for (int i = 0; i < 10; ++i) ticker.Tick();
    const std::vector<std::string> expected = {"spawner", "spawner", "spawned"};
    EXPECT_EQ(order, expected);
}

TEST_F(BehaviourTicker, an_action_ends_with_its_object_or_its_own_component_and_with_dispose) {
    Behaviour& gone = Owner("Gone");
    engine::GameObject& shared = world.GetSceneManager().StartScene().CreateRoot("Shared");
    Behaviour& removed = shared.AddComponent<Behaviour>();
    Behaviour& stays = shared.AddComponent<Behaviour>();
    RegisterInOrder("gone", gone);
    RegisterInOrder("removed", removed);
    RegisterInOrder("stays", stays);
    engine::Destroy(gone.GetGameObject());
    // The component alone: its action would otherwise call into a freed behaviour.
    engine::Destroy(removed);
    world.Step();

    for (int i = 0; i < 10; ++i) ticker.Tick();
    EXPECT_EQ(order, std::vector<std::string>{"stays"});

    ticker.Dispose();
    order.clear();
    for (int i = 0; i < 10; ++i) ticker.Tick();
    EXPECT_TRUE(order.empty());
}

TEST_F(BehaviourTicker, a_failing_action_is_logged_and_its_bucket_and_the_cursor_go_on) {
    engine::LogCapture log;
    Behaviour& owner = Owner("Soldier");
    ticker.AddToOrder([] { throw std::runtime_error("state machine broke"); }, owner);
    // Nine ticks bring the cursor back in front of the thrower's bucket, so the next one joins it.
    for (int i = 0; i < 9; ++i) ticker.Tick();
    RegisterInOrder("after", owner);
    ASSERT_EQ(ticker.OrderFrame(), 1);

    ticker.Tick();
    EXPECT_EQ(ticker.OrderFrame(), 2);
    EXPECT_EQ(order, std::vector<std::string>{"after"});
    EXPECT_TRUE(log.Contains("BehaviourController: the action of")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("on 'Soldier' failed: state machine broke"))
        << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure

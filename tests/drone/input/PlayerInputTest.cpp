/*
 * Drives the touch service through the real engine input and checks which finger's move it reports
 * and who may lock it. Frame is the path for each step: it queues finger events, world.Step feeds
 * them to the input, and only then does the service tick and read them. Lock tests use plain game
 * objects as owners and compare the captured log lines as well as the state, because the logged
 * count shows what each call did to the lock table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drone/input/PlayerInput.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"

namespace Game::Scripts::Testing {
namespace {

using engine::Vector2;

// Feeds whatever the test asks for in the coming frame.
class NextFrameFingers final : public engine::IInputSource {
public:
    // The callback is taken out before it runs, so its events arrive in one frame and are not
    // repeated. With nothing queued no event is fed, and fingers already down simply rest.
    void Feed(engine::InputFeed& feed) override {
        if (next) std::exchange(next, nullptr)(feed);
    }

    std::function<void(engine::InputFeed&)> next;
};

// The touch service over the engine's input, ticked after each frame's input as the container does.
class PlayerInputTest : public ::testing::Test {
protected:
    PlayerInputTest() { service.Construct(input); }

    // Step must come before Tick, or the service would read the previous frame's touches. Without
    // an argument it is a frame with no new finger events.
    void Frame(std::function<void(engine::InputFeed&)> fingers = nullptr) {
        source.next = std::move(fingers);
        world.Step();
        service.Tick();
    }
    // Fingers down at these points, then, a frame later, moved by these pixels.
    void Drag(const std::vector<Vector2>& moves) {
        // Press and move need separate frames, so that the move is measured from a known start.
        // Capturing moves by reference is fine because the callback runs before Frame returns.
        Frame([&moves](engine::InputFeed& feed) {
            for (std::size_t i = 0; i < moves.size(); ++i)
                feed.FingerDown(static_cast<int>(i), {100.0f * i, 500});
        });
        // FingerMove takes a position, not a distance, so the start point is added: with {3, 4},
        // finger 0 goes from (0, 500) to (3, 504). The fingers stay down afterwards.
        Frame([&moves](engine::InputFeed& feed) {
            for (std::size_t i = 0; i < moves.size(); ++i)
                feed.FingerMove(static_cast<int>(i), Vector2{100.0f * i, 500} + moves[i]);
        });
    }
    // Keeps the log's order and drops lines without "Lock", so ElementsAre checks the number and
    // sequence of lock messages and ignores other logging.
    std::vector<std::string> LockLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.find("Lock") != std::string::npos) lines.push_back(line);
        return lines;
    }
    engine::GameObject& Owner(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    // Declared first, so it captures from before the world exists until after the service is gone.
    engine::LogCapture log;
    engine::World world;
    engine::Input& input = world.AddSystem<engine::Input>(world.GetTime());
    NextFrameFingers& source = input.AddSource(std::make_unique<NextFrameFingers>());
    // Declared last, so it is destroyed before the input it was constructed with.
    PlayerInput service;
};

struct TouchCase {
    const char* name;
    // Index is the finger's number, value its move in pixels; an empty list means no finger
    // touches.
    std::vector<Vector2> moves;
    Vector2 velocity;
};

class TouchVelocity : public PlayerInputTest, public ::testing::WithParamInterface<TouchCase> {};

// The finger that moved strictly farthest this frame wins, the earlier one on a tie; the vector is
// taken as it is, neither smoothed nor scaled by time.
TEST_P(TouchVelocity, is_the_move_of_the_touch_that_moved_strictly_farthest) {
    Drag(GetParam().moves);
    EXPECT_EQ(service.TouchVelocity(), GetParam().velocity);
    // A frame without movement gives zero again.
    Frame();
    EXPECT_EQ(service.TouchVelocity(), Vector2::zero);
}

// The ties are real: (3, 4) and (0, -5) are both 5 long, and each order is tried, so position in
// the list decides and not direction. Among three fingers the squared lengths are 8, 82 and 16,
// and the middle one wins.
INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchVelocity,
    ::testing::Values(TouchCase{"no_finger", {}, {0, 0}}, TouchCase{"a_resting_finger", {{0, 0}}, {0, 0}},
                      TouchCase{"one_finger", {{-7, 2}}, {-7, 2}},
                      TouchCase{"a_tie_keeps_the_first", {{3, 4}, {0, -5}}, {3, 4}},
                      TouchCase{"a_tie_the_other_way", {{0, -5}, {3, 4}}, {0, -5}},
                      TouchCase{"a_longer_second_wins", {{1, 0}, {0, -6}}, {0, -6}},
                      TouchCase{"the_farthest_of_three", {{2, 2}, {-9, 1}, {0, 4}}, {-9, 1}}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

// The second lock logs a count of 1 again, since locks are kept per owner and not per call.
TEST_F(PlayerInputTest, one_owner_locking_twice_holds_one_lock_which_one_unlock_removes) {
    engine::GameObject& intro = Owner("Intro");
    service.LockInput(intro);
    service.LockInput(intro);
    EXPECT_TRUE(service.InputIsLocked());
    service.UnlockInput(intro);
    EXPECT_FALSE(service.InputIsLocked());
    EXPECT_THAT(LockLines(), ::testing::ElementsAre(::testing::HasSubstr("Lock is added. LocksCount: 1"),
                                                    ::testing::HasSubstr("Lock is added. LocksCount: 1"),
                                                    ::testing::HasSubstr("Lock is removed. LocksCount: 0")));
}

TEST_F(PlayerInputTest, the_lock_table_counts_owners_and_keeps_touch_zero_while_any_holds) {
    engine::GameObject& intro = Owner("Intro");
    engine::GameObject& rocket = Owner("Rocket");
    engine::GameObject& stranger = Owner("Stranger");
    service.LockInput(intro);
    service.LockInput(rocket);
    // The stranger holds no lock, so the count stays at 2, although the removal line is still
    // logged.
    service.UnlockInput(stranger);
    service.UnlockInput(intro);
    EXPECT_TRUE(service.InputIsLocked());
    // The rocket's lock is still held, so a real move to (3, 504) reads as zero.
    Drag({{3, 4}});
    EXPECT_EQ(service.TouchVelocity(), Vector2::zero);

    service.UnlockInput(rocket);
    EXPECT_FALSE(service.InputIsLocked());
    // Finger 0 is still down at (3, 504), so the move is (7, 16). The distance covered under the
    // lock is not saved up; otherwise this would read (10, 20).
    Frame([](engine::InputFeed& feed) { feed.FingerMove(0, {10, 520}); });
    EXPECT_EQ(service.TouchVelocity(), (Vector2{7, 16}));
    EXPECT_THAT(LockLines(), ::testing::ElementsAre(::testing::HasSubstr("added. LocksCount: 1"),
                                                    ::testing::HasSubstr("added. LocksCount: 2"),
                                                    ::testing::HasSubstr("removed. LocksCount: 2"),
                                                    ::testing::HasSubstr("removed. LocksCount: 1"),
                                                    ::testing::HasSubstr("removed. LocksCount: 0")));
}

// An owner destroyed without unlocking (a scene unloaded mid-intro, a rocket destroyed early) gives
// its lock up, so touch never stays dead.
TEST_F(PlayerInputTest, a_destroyed_owners_lock_is_released) {
    engine::GameObject& intro = Owner("Intro");
    engine::GameObject& survivor = Owner("LoseScreen");
    service.LockInput(intro);
    service.LockInput(survivor);

    // The owner goes without any UnlockInput call, and the following frame has to drop its lock
    // while leaving the survivor's alone.
    engine::Destroy(intro);
    Frame();
    EXPECT_TRUE(service.InputIsLocked()) << "the other owner still holds its lock";
    EXPECT_EQ(service.LocksCount(), 1);
    EXPECT_TRUE(log.Contains("Lock of a destroyed owner is removed. LocksCount: 1"));

    engine::Destroy(survivor);
    // A bare Step, not Frame: the service must not tick here, or the next check could not tell
    // release on destruction from release on tick.
    world.Step();
    EXPECT_FALSE(service.InputIsLocked()) << "released as soon as the owner is gone, before the next tick";
    Drag({{0, 8}});
    EXPECT_EQ(service.TouchVelocity(), (Vector2{0, 8}));
}

}  // namespace
}  // namespace Game::Scripts::Testing

/*
 * Checks that routines, tweens and reactive delays advance on the same clock. One component starts
 * a one-second wait of each kind in its Start and notes the frame in which each ends; the test
 * then compares the three frame numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/reactive/AddTo.h"
#include "engine/reactive/Subject.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// One second of routine wait, tween and reactive delay, all made in Start, end on the same frame.
class Starter : public Component {
public:
    // Empty until the wait in question has ended, so one that never ends differs from one that
    // ends at frame 0.
    std::optional<std::uint64_t> routineDone, tweenDone, delayDone;

protected:
    void Start() override {
        StartRoutine(*this, WaitOneSecond());
        Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([this] { tweenDone = Frame(); });
        AddTo(start.Delay(1.0).Subscribe([this] { delayDone = Frame(); }), *this);
        // Must follow the Subscribe above: a subject passes a value only to those already
        // subscribed, so an earlier OnNext would start no delay.
        start.OnNext();
    }

private:
    Routine WaitOneSecond() {
        co_await WaitForSeconds(1.0);
        routineDone = Frame();
    }
    std::uint64_t Frame() const { return GetServices().GetTime().FrameCount(); }

    Subject<> start;
};

TEST(WorldPumps, routines_tweens_and_delays_share_one_clock) {
    World world;
    auto& starter = world.GetSceneManager().StartScene().CreateRoot("Starter").AddComponent<Starter>();
    world.Step(70);
    // Stops the test before an empty optional is read, if 70 steps did not end all three waits.
    ASSERT_TRUE(starter.routineDone && starter.tweenDone && starter.delayDone);
    EXPECT_EQ(*starter.routineDone, *starter.delayDone);
    EXPECT_EQ(*starter.tweenDone, *starter.delayDone);
}

}  // namespace
}  // namespace engine

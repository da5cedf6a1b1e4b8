/*
 * Checks Delay, Timer and Interval, which hand their work to the current scheduler instead of
 * calling subscribers directly. The fixture's clock steps frames and seconds by hand, so a test
 * can look at the log just before and just after a value is due. Delays follow scaled time unless
 * unscaled time is asked for. Without a current scheduler the operators fail with a message that
 * starts with their name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Timers.h"
#include "tests/engine/reactive/FrameClock.h"

namespace engine {
namespace {

class TimedOperators : public ::testing::Test {
protected:
    FrameClock clock;
    Subject<int> source;
    std::vector<std::string> log;
    CompositeDisposable subscriptions;

    // The name is captured by value because the handler outlives this call. The log is reached
    // through the fixture, which several handlers share.
    auto Logger(const std::string& name) {
        return [this, name](int value) { log.push_back(name + ":" + std::to_string(value)); };
    }
};

TEST_F(TimedOperators, AZeroDelayDeliversNextFrameAfterEveryDirectSubscriber) {
    subscriptions.Add(source.Subscribe(Logger("direct before")));
    // Subscribed between the two direct handlers to show that its position does not matter: even a
    // zero delay goes through the scheduler and waits for the next step.
    subscriptions.Add(source.Delay(0).Subscribe(Logger("delayed")));
    subscriptions.Add(source.Subscribe(Logger("direct after")));
    source.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"direct before:1", "direct after:1"}));
    clock.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"direct before:1", "direct after:1", "delayed:1"}));
}

TEST_F(TimedOperators, AZeroDelayRaisedDuringTheSchedulersRunWaitsForTheNextFrame) {
    subscriptions.Add(source.Delay(0).Subscribe(Logger("delayed")));
    // The value is raised while the scheduler is running, so the delay schedules its delivery in
    // that same frame. It must wait for the second step.
    clock.scheduler.Schedule(TimeKind::Scaled, 0, [this] { source.OnNext(1); });
    clock.Step();
    EXPECT_TRUE(log.empty());
    clock.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"delayed:1"}));
}

TEST_F(TimedOperators, EachValueKeepsItsOwnDelayAndTheirOrder) {
    subscriptions.Add(source.Delay(1.0).Subscribe(Logger("delayed")));
    source.OnNext(1);
    // The first value is due at 1.0. The second is raised at 0.5 and so is due at 1.5, one step
    // later.
    clock.StepSeconds(0.5);
    source.OnNext(2);
    clock.StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed:1"}));
    clock.StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed:1", "delayed:2"}));
}

TEST_F(TimedOperators, DisposingADelayCancelsItsPendingValues) {
    const auto subscription = source.Delay(3).Subscribe(Logger("delayed"));
    source.OnNext(1);
    source.OnNext(2);
    clock.StepSeconds(1);
    // One second in, both values still have two to wait. Disposing has to remove both pending
    // actions and also let go of the source.
    subscription->Dispose();
    clock.StepSeconds(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock.scheduler.PendingCount(), 0u);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(TimedOperators, FirstThenDelayDeliversAfterTheSourceEnded) {
    bool completed = false;
    // First ends after one value and leaves the source at once. Delay must keep that value, and
    // hold back the end until the value has been delivered.
    subscriptions.Add(source.First().Delay(3).Subscribe(Logger("delayed"), [&] { completed = true; }));
    source.OnNext(7);
    EXPECT_FALSE(source.HasObservers());
    clock.StepSeconds(2.9);
    EXPECT_TRUE(log.empty());
    clock.StepSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed:7"}));
    EXPECT_TRUE(completed);
}

TEST_F(TimedOperators, ScaledDelaysFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
    subscriptions.Add(source.Delay(1).Subscribe(Logger("scaled")));
    subscriptions.Add(source.Delay(1, TimeKind::Unscaled).Subscribe(Logger("unscaled")));
    source.OnNext(1);
    // The second argument is the time scale. Two seconds pass on the unscaled clock and none on
    // the scaled one, so the scaled delay still needs its full second.
    clock.StepSeconds(2, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled:1"}));
    clock.StepSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled:1", "scaled:1"}));
}

TEST_F(TimedOperators, TimerEmitsOnceAfterItsDelayThenEnds) {
    std::vector<std::int64_t> values;
    bool completed = false;
    subscriptions.Add(
        Timer(2).Subscribe([&](std::int64_t value) { values.push_back(value); }, [&] { completed = true; }));
    // Due at the same moment as the other timer; if cancelling failed, a -1 would appear in
    // values.
    const auto cancelled = Timer(2).Subscribe([&] { values.push_back(-1); });
    cancelled->Dispose();
    clock.StepSeconds(1.9);
    EXPECT_TRUE(values.empty());
    clock.StepSeconds(0.1);
    clock.StepSeconds(5);
    EXPECT_EQ(values, (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(completed);
}

TEST_F(TimedOperators, IntervalRepeatsOnItsClockUntilDisposedFromItsOwnHandler) {
    std::vector<std::int64_t> values;
    // Declared before it is assigned because the handler uses it. The first value comes a second
    // later, when the handle is already set.
    DisposablePtr interval;
    interval = Interval(1).Subscribe([&](std::int64_t value) {
        values.push_back(value);
        if (value == 3) interval->Dispose();
    });
    // Ticks fall at 1 and 2 seconds, giving 0 and 1. The frozen two seconds add nothing, and in
    // the last ten the value 3 ends the interval, so no 4 follows.
    clock.StepSeconds(2.5);
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1}));
    clock.StepSeconds(2, 0.0);
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1})) << "frozen at time scale 0";
    clock.StepSeconds(10);
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(clock.scheduler.PendingCount(), 0u);
}

// A plain test without the fixture, so no clock provides a current scheduler.
TEST(TimedOperatorsWithoutAWorld, FailAtSubscribeWithAMessageNamingTheOperator) {
    Subject<int> source;
    const auto messageOf = [](auto subscribe) -> std::string {
        try {
            subscribe();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "no error";
    };
    const std::string missing = ": no current scheduler; run inside a world or open a CurrentSchedulerScope";
    EXPECT_EQ(messageOf([&] { static_cast<void>(source.Delay(1).Subscribe([] {})); }), "Delay" + missing);
    EXPECT_EQ(messageOf([] { static_cast<void>(Timer(1).Subscribe([] {})); }), "Timer" + missing);
    EXPECT_EQ(messageOf([] { static_cast<void>(Interval(1).Subscribe([] {})); }), "Interval" + missing);
}

}  // namespace
}  // namespace engine

/*
 * Checks a scheduler that runs delayed actions when Advance is given the scaled time, the unscaled
 * time and a frame number. An action needs both its due time on its own clock and a later frame
 * than the one that scheduled it. The fixture steps time by hand and records what ran, so the
 * tests can compare order, cancellation and error handling exactly. The last tests cover the
 * current scheduler, which scopes set and restore.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// A scheduler stepped by hand, with a log of which actions ran.
class SchedulerTest : public ::testing::Test {
protected:
    // Many callers ignore the returned handle and still expect the action to run, so dropping a
    // handle must not cancel it. The name is captured by value because the action runs after this
    // call has returned.
    DisposablePtr Log(TimeKind kind, double delay, std::string name) {
        return scheduler.Schedule(kind, delay, [this, name] { ran.push_back(name); });
    }

    // Each call uses a new frame number, so whatever was scheduled before it may run. Tests that
    // repeat or choose a frame number call scheduler.Advance directly.
    void AdvanceTo(double scaled, double unscaled) { scheduler.Advance(scaled, unscaled, ++frame); }
    void AdvanceTo(double now) { AdvanceTo(now, now); }

    Scheduler scheduler;
    std::vector<std::string> ran;
    std::uint64_t frame = 0;
};

TEST_F(SchedulerTest, RunsDueActionsInDueOrderAndTiesInSchedulingOrder) {
    Log(TimeKind::Scaled, 0.3, "c");
    Log(TimeKind::Scaled, 0.1, "a");
    Log(TimeKind::Scaled, 0.2, "b1");
    Log(TimeKind::Scaled, 0.2, "b2");
    Log(TimeKind::Scaled, 0.5, "later");
    AdvanceTo(0.4);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

TEST_F(SchedulerTest, AcrossClocksTheActionDueLongestAgoRunsFirst) {
    // The clocks start apart. The unscaled action is due at 10.5 and the scaled one at 1.1, so at
    // 11.0 and 2.0 they are 0.5 s and 0.9 s late. The order follows lateness, not the order of
    // scheduling.
    AdvanceTo(1.0, 10.0);
    Log(TimeKind::Unscaled, 0.5, "unscaled, 0.5 s late");
    Log(TimeKind::Scaled, 0.1, "scaled, 0.9 s late");
    AdvanceTo(2.0, 11.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"scaled, 0.9 s late", "unscaled, 0.5 s late"}));
}

TEST_F(SchedulerTest, AZeroDelayRunsAtTheNextAdvanceNotTheCurrentOne) {
    AdvanceTo(1.0);
    Log(TimeKind::Scaled, 0.0, "zero");
    EXPECT_TRUE(ran.empty());
    // The time is still 1.0; just the frame number has moved on, and that is enough for a zero
    // delay.
    AdvanceTo(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
}

TEST_F(SchedulerTest, AnActionNeverRunsInTheFrameThatScheduledIt) {
    // Scheduled during Advance of frame 1 with zero delay: waits even if Advance repeats frame 1.
    scheduler.Schedule(TimeKind::Scaled, 0.0, [this] { Log(TimeKind::Scaled, 0.0, "scheduled in frame 1"); });
    scheduler.Advance(0.1, 0.1, 1);
    scheduler.Advance(0.2, 0.2, 1);
    EXPECT_TRUE(ran.empty());
    scheduler.Advance(0.3, 0.3, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"scheduled in frame 1"}));
}

TEST_F(SchedulerTest, BeginFrameMakesWorkScheduledBeforeAdvanceWaitForTheNextFrame) {
    // BeginFrame moves the clocks and the frame number without running actions. The half-second
    // delay therefore counts from 1.0 and is due at 1.5, so it is still waiting at 1.4. Frame 5
    // runs neither action because both were scheduled in it.
    scheduler.BeginFrame(1.0, 1.0, 5);
    Log(TimeKind::Scaled, 0.0, "zero");
    Log(TimeKind::Scaled, 0.5, "half a second");
    scheduler.Advance(1.0, 1.0, 5);
    EXPECT_TRUE(ran.empty());
    scheduler.Advance(1.4, 1.4, 6);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
    scheduler.Advance(1.5, 1.5, 7);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "half a second"}))
        << "delays count from BeginFrame's time";
}

TEST_F(SchedulerTest, ADelayMadeOfFrameStepsIsNotLateByRounding) {
    Log(TimeKind::Scaled, 0.5, "half a second");
    double now = 0.0;
    // Thirty additions of 1/60 need not sum to exactly 0.5 in floating point. The action must
    // still run on the thirtieth step and not slip to a thirty-first.
    for (int i = 0; i < 30; ++i) {
        now += 1.0 / 60.0;
        AdvanceTo(now);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"half a second"}));
}

TEST_F(SchedulerTest, ScaledActionsWaitWhileOnlyUnscaledTimeAdvances) {
    Log(TimeKind::Scaled, 1.0, "scaled");
    Log(TimeKind::Unscaled, 1.0, "unscaled");
    AdvanceTo(0.0, 5.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled"}));
    AdvanceTo(1.0, 6.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(SchedulerTest, DisposingTheHandleCancelsAndIsHarmlessAfterTheRun) {
    const auto cancelled = Log(TimeKind::Scaled, 0.1, "cancelled");
    const auto kept = Log(TimeKind::Scaled, 0.1, "kept");
    cancelled->Dispose();
    EXPECT_EQ(scheduler.PendingCount(), 1u);
    AdvanceTo(1.0);
    // The action has already run, so this must change nothing in the log or the pending count.
    kept->Dispose();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(kept->IsDisposed());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, AnActionMayCancelOneDueInTheSameAdvance) {
    // Declared first because the first action captures it by reference and the handle is assigned
    // only after that action is scheduled. Both are due at 1.0, so the cancelled one must be
    // checked again just before its turn.
    DisposablePtr second;
    scheduler.Schedule(TimeKind::Scaled, 0.1, [&] {
        ran.push_back("first");
        second->Dispose();
    });
    second = Log(TimeKind::Scaled, 0.2, "second");
    AdvanceTo(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(SchedulerTest, ManyCancelledActionsAreDroppedAndTheRestStillRunInOrder) {
    std::vector<DisposablePtr> handles;
    for (int i = 0; i < 2000; ++i)
        handles.push_back(Log(TimeKind::Scaled, 1.0 + i * 0.001, std::to_string(i)));
    // Every tenth action survives: 0, 10, up to 1990, which makes 200. The last is due at 1.0 +
    // 1.99 = 2.99, well before 10.0, and ran[i] must be i * 10.
    for (int i = 0; i < 2000; ++i) {
        if (i % 10 != 0) handles[i]->Dispose();
    }
    EXPECT_EQ(scheduler.PendingCount(), 200u);
    AdvanceTo(10.0);
    ASSERT_EQ(ran.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ran[i], std::to_string(i * 10));
}

TEST_F(SchedulerTest, AnExceptionPropagatesAndTheOtherDueActionsRunNextAdvance) {
    scheduler.Schedule(TimeKind::Scaled, 0.1, [] { throw std::runtime_error("action failed"); });
    Log(TimeKind::Scaled, 0.2, "after the failure");
    // The exception ends this Advance before the second action runs, but that action stays
    // pending. The failed one must not be kept, or the next Advance would throw again.
    EXPECT_THROW(AdvanceTo(1.0), std::runtime_error);
    EXPECT_TRUE(ran.empty());
    AdvanceTo(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"after the failure"}));
}

TEST_F(SchedulerTest, RejectsInvalidRequestsWithMessages) {
    // Returns a plain text when nothing is thrown, so a missing error shows up as a failed
    // comparison.
    const auto messageOf = [](auto call) -> std::string {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf([&] { scheduler.Schedule(TimeKind::Scaled, 1.0, nullptr); }),
              "Scheduler::Schedule: the action is empty");
    EXPECT_EQ(messageOf([&] {
                  scheduler.Schedule(TimeKind::Scaled, std::numeric_limits<double>::quiet_NaN(), [] {});
              }),
              "Scheduler::Schedule: the delay is not a number");
    // The inner Advance throws inside the action, and the error leaves through the outer Advance,
    // where messageOf catches it.
    scheduler.Schedule(TimeKind::Scaled, 0.0, [&] { scheduler.Advance(1.0, 1.0, 9); });
    EXPECT_EQ(messageOf([&] { AdvanceTo(1.0); }),
              "Scheduler::Advance: called from inside a scheduled action");
}

TEST_F(SchedulerTest, AHandleOutlivingItsSchedulerReportsItselfDisposed) {
    DisposablePtr handle;
    {
        // The scheduler dies at the end of this block with the action still pending. The handle
        // must then neither report it as live nor touch the destroyed scheduler when disposed.
        Scheduler shortLived;
        handle = shortLived.Schedule(TimeKind::Scaled, 1.0, [] {});
    }
    EXPECT_TRUE(handle->IsDisposed());
    handle->Dispose();
}

TEST(CurrentScheduler, ScopesNestAndRestoreThePreviousScheduler) {
    EXPECT_EQ(CurrentScheduler(), nullptr);
    Scheduler outer;
    Scheduler inner;
    {
        CurrentSchedulerScope outerScope(outer);
        EXPECT_EQ(CurrentScheduler(), &outer);
        {
            // Each scope puts back what was current before it, so they must close in the reverse
            // order of opening, as nested blocks do.
            CurrentSchedulerScope innerScope(inner);
            EXPECT_EQ(&RequireCurrentScheduler("test"), &inner);
        }
        EXPECT_EQ(CurrentScheduler(), &outer);
    }
    EXPECT_EQ(CurrentScheduler(), nullptr);
}

TEST(CurrentScheduler, RequiringOneWhenNoWorldRunsNamesTheCaller) {
    try {
        RequireCurrentScheduler("Delay");
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Delay: no current scheduler; run inside a world or open a CurrentSchedulerScope");
    }
}

}  // namespace
}  // namespace engine

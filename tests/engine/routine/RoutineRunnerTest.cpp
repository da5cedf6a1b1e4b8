/*
 * Steps a RoutineRunner by hand and checks when coroutines start, resume, fail and end. Start runs
 * a routine up to its first wait; from then on an Update, called through Frames, resumes it once
 * the wait is over, so times are counted in frames, 0.25 seconds long by default. Progress shows
 * in steps, the end of a coroutine frame in a flag set by DestructionProbe, and uncaught failures
 * in LogCapture. Flags that a probe refers to have to outlive the frame it sits in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWaits.h"
#include "tests/engine/routine/RoutineFixture.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

class RoutineRunning : public RoutineFixture {
protected:
    Routine Counting(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("tick " + std::to_string(i));
            co_await WaitForSeconds(seconds);
        }
        steps.push_back("done");
    }
};

TEST_F(RoutineRunning, start_runs_synchronously_up_to_the_first_wait) {
    const RoutineHandle handle = runner.Start(Owner(), Counting(2, 1.0));
    EXPECT_EQ(steps, std::vector<std::string>{"tick 0"});
    EXPECT_TRUE(runner.IsRunning(handle));
}

TEST_F(RoutineRunning, a_routine_that_never_waits_ends_inside_start) {
    const RoutineHandle handle = runner.Start(Owner(), Counting(0, 1.0));
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunning, seconds_count_from_the_frame_the_wait_began_in) {
    // Started before the first update, at time 0: one second on is the fourth update.
    runner.Start(Owner(), Counting(2, 1.0));
    // 0.25 and its sums are exact in binary, so a wait falls due on a definite frame: three frames
    // reach 0.75 and the fourth 1.0. The second wait begins at 1.0 and ends at 2.0, on the eighth.
    Frames(3);
    EXPECT_EQ(steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"tick 0", "tick 1"}));
    Frames(3);
    EXPECT_EQ(steps.size(), 2u);
    Frames(1);
    EXPECT_EQ(steps.back(), "done");
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunning, scaled_waits_freeze_at_time_scale_zero_while_realtime_waits_run) {
    // A coroutine lambda's captures stay in the lambda object and not in the coroutine frame, so
    // the lambda is kept in a named local until its routines have finished. The parameter is
    // different: it is copied into the frame.
    const auto waiting = [this](bool realtime) -> Routine {
        if (realtime) {
            co_await WaitForSecondsRealtime(0.5);
        } else {
            co_await WaitForSeconds(0.5);
        }
        steps.push_back(realtime ? "realtime" : "scaled");
    };
    runner.Start(Owner(), waiting(false));
    runner.Start(Owner(), waiting(true));
    // Ten frames at scale 0 add 2.5 unscaled seconds but no scaled ones, so just the realtime wait
    // of 0.5 ends. Two frames at scale 1 then give the scaled wait its 0.5.
    Frames(10, 0.25, 0.0);
    EXPECT_EQ(steps, std::vector<std::string>{"realtime"});
    Frames(2, 0.25, 1.0);
    EXPECT_EQ(steps, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(RoutineRunning, next_frame_resumes_in_the_following_update_each_time) {
    const auto perFrame = [this]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            steps.push_back("frame " + std::to_string(i));
            co_await NextFrame();
        }
    };
    runner.Start(Owner(), perFrame());
    EXPECT_EQ(steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(steps.size(), 2u);
    Frames(1);
    EXPECT_EQ(steps.size(), 3u);
    Frames(1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunning, wait_until_tests_once_per_update_and_never_spins_within_one) {
    bool flag = false;
    int tests = 0;
    int passes = 0;
    const auto watcher = [&]() -> Routine {
        // With the flag true this loop would pass three times at once if a fresh wait were tested
        // in the update that began it. One pass per update shows that it is not, and two tests
        // after two frames show that Start does not test either.
        while (passes < 3) {
            co_await WaitUntil([&] {
                ++tests;
                return flag;
            });
            ++passes;
        }
    };
    runner.Start(Owner(), watcher());
    Frames(2);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(passes, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(passes, 1);
    Frames(1);
    EXPECT_EQ(passes, 2);
}

TEST_F(RoutineRunning, a_throwing_predicate_raises_in_the_routine_at_its_wait) {
    const auto watcher = [this]() -> Routine {
        try {
            // The return type is written out because a lambda that only throws would be deduced to
            // return void.
            co_await WaitUntil([]() -> bool { throw std::runtime_error("target gone"); });
        } catch (const std::runtime_error& error) {
            steps.push_back(error.what());
        }
    };
    runner.Start(Owner(), watcher());
    Frames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"target gone"});
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunning, routines_resume_in_start_order) {
    // The name is taken by value, so the frame has its own copy. A reference would point to a
    // temporary that is gone by the time the routine resumes.
    const auto named = [this](std::string name) -> Routine {
        co_await NextFrame();
        steps.push_back(name);
    };
    runner.Start(Owner(), named("first"));
    runner.Start(Owner(), named("second"));
    runner.Start(Owner(), named("third"));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineRunning, a_routine_started_by_another_waits_for_the_next_update) {
    const auto inner = [this]() -> Routine {
        steps.push_back("inner start");
        co_await NextFrame();
        steps.push_back("inner resumed");
    };
    const auto outer = [&]() -> Routine {
        co_await NextFrame();
        // Runs inner up to its wait inside this call, in the middle of an update. That update does
        // not resume the new routine as well, so its NextFrame still means a later frame.
        runner.Start(Owner(), inner());
        steps.push_back("outer after start");
    };
    runner.Start(Owner(), outer());
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner start", "outer after start"}));
    Frames(1);
    EXPECT_EQ(steps.back(), "inner resumed");
}

TEST_F(RoutineRunning, an_exception_is_logged_with_the_owner_and_ends_only_that_routine) {
    LogCapture log;
    const auto failing = [this]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("no spawn point");
    };
    runner.Start(Owner("Carrier/Unloader"), failing());
    runner.Start(Owner(), Counting(3, 0.25));
    Frames(2);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("Carrier/Unloader"));
    EXPECT_TRUE(log.Contains("no spawn point"));
    EXPECT_EQ(steps, (std::vector<std::string>{"tick 0", "tick 1", "tick 2"}));
    EXPECT_EQ(runner.RunningCount(), 1u);
}

TEST_F(RoutineRunning, an_exception_before_the_first_wait_is_logged_inside_start) {
    LogCapture log;
    const auto failing = []() -> Routine {
        throw std::logic_error("bad content");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // call to failing() before Start had a routine.
        co_return;
    };
    const RoutineHandle handle = runner.Start(Owner("Loader"), failing());
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_TRUE(log.Contains("Routine of Loader failed: bad content"));
}

TEST_F(RoutineRunning, millisecond_delays_follow_the_real_clock_and_resume_in_an_update) {
    const auto install = [this]() -> Routine {
        co_await DelayMilliseconds(300);
        steps.push_back("installed");
    };
    runner.Start(Owner(), install());
    // Five seconds of game time pass while the real clock stands still, so nothing resumes. Moving
    // the clock to 300 ms is not enough either: the routine goes on in the next update, even one
    // of zero length.
    Frames(5, 1.0);
    EXPECT_TRUE(steps.empty());
    clock->Advance(299ms);
    Frames(1);
    EXPECT_TRUE(steps.empty());
    clock->Advance(1ms);
    EXPECT_TRUE(steps.empty());
    Frames(1, 0.0, 0.0);
    EXPECT_EQ(steps, std::vector<std::string>{"installed"});
}

TEST_F(RoutineRunning, bad_waits_are_errors_raised_in_the_routine) {
    LogCapture log;
    const auto badDelay = []() -> Routine { co_await DelayMilliseconds(-5); };
    runner.Start(Owner("Slot"), badDelay());
    EXPECT_TRUE(log.Contains("Routine of Slot failed: DelayMilliseconds: the delay is negative"));
    // An empty routine has no coroutine to raise the error in, so Start throws to its caller
    // instead of logging.
    EXPECT_THROW(runner.Start(Owner(), Routine()), std::invalid_argument);
}

TEST_F(RoutineRunning, update_from_inside_a_routine_is_an_error) {
    LogCapture log;
    const auto reentrant = [this]() -> Routine {
        co_await NextFrame();
        runner.Update(0.1, 0.1);
    };
    runner.Start(Owner("Loop"), reentrant());
    Frames(2);
    EXPECT_TRUE(log.Contains("called from inside a routine"));
}

class RoutineStopping : public RoutineFixture {
protected:
    Routine Guarded(bool& destroyed) {
        DestructionProbe probe(destroyed);
        // The loop has no end of its own, so the probe fires only when the frame is destroyed from
        // outside.
        while (true) {
            steps.push_back("step");
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineStopping, stop_destroys_the_frame_at_once_and_runs_local_destructors) {
    bool destroyed = false;
    const RoutineHandle handle = runner.Start(Owner(), Guarded(destroyed));
    Frames(1);
    EXPECT_TRUE(runner.Stop(handle));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_FALSE(runner.Stop(handle));
    Frames(3);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineStopping, an_owner_that_stops_letting_it_run_ends_it_before_the_next_resume) {
    bool enabled = true;
    bool destroyed = false;
    runner.Start(RoutineOwner("Panel", this).RunWhile([&] { return enabled; }), Guarded(destroyed));
    // Changing the flag does nothing by itself. The runner asks the condition in the next update,
    // before resuming, so no second step is recorded.
    enabled = false;
    Frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RoutineStopping, an_owner_whose_life_ended_ends_its_routines) {
    auto life = std::make_shared<int>(0);
    bool destroyed = false;
    runner.Start(RoutineOwner("Model").WatchLife(life), Guarded(destroyed));
    life.reset();
    Frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RoutineStopping, stop_all_ends_every_routine_of_one_owner_only) {
    // Only its address counts: StopAll picks routines by the pointer their owner was given.
    int other = 0;
    bool first = false;
    bool second = false;
    bool foreign = false;
    runner.Start(Owner(), Guarded(first));
    runner.Start(Owner(), Guarded(second));
    runner.Start(RoutineOwner("Other", &other), Guarded(foreign));
    EXPECT_EQ(runner.StopAll(this), 2u);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(foreign);
    EXPECT_EQ(runner.RunningCount(), 1u);
    // foreign is a local of this test while the runner belongs to the fixture, so this routine
    // must end before the flag goes out of scope.
    runner.StopAll(&other);
}

TEST_F(RoutineStopping, a_routine_stopping_itself_goes_on_until_it_next_waits) {
    bool destroyed = false;
    RoutineHandle self;
    const auto selfStopping = [&]() -> Routine {
        DestructionProbe probe(destroyed);
        // This first wait is needed: self is assigned after Start returns, so a Stop before it
        // would be given an empty handle.
        co_await NextFrame();
        // A frame cannot be destroyed while its own code is running, so the stop takes effect at
        // the next co_await and the push after it still happens.
        runner.Stop(self);
        steps.push_back("after stop");
        co_await NextFrame();
        steps.push_back("never");
    };
    self = runner.Start(Owner(), selfStopping());
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop"});
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineStopping, an_owner_that_may_not_run_gets_nothing_started) {
    LogCapture log;
    bool destroyed = false;
    const RoutineHandle handle =
        runner.Start(RoutineOwner("Hidden", this).RunWhile([] { return false; }), Guarded(destroyed));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(destroyed);  // the frame never ran, so its locals never existed
    EXPECT_TRUE(log.Contains("Routine of Hidden not started"));
}

TEST_F(RoutineStopping, disposing_the_owners_bag_stops_the_routine) {
    bool destroyed = false;
    CompositeDisposable owned;
    owned.Add(runner.StopOnDispose(runner.Start(Owner(), Guarded(destroyed))));
    owned.Dispose();
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineStopping, the_runner_going_away_destroys_the_frames_left) {
    bool destroyed = false;
    // Declared outside the block so that it outlives the runner. It then counts as disposed, and
    // disposing it again must not reach for the runner that is gone.
    DisposablePtr stopper;
    {
        RoutineRunner shortLived(clock);
        stopper = shortLived.StopOnDispose(shortLived.Start(Owner(), Guarded(destroyed)));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(stopper->IsDisposed());
    stopper->Dispose();
}

class AwaitedRoutines : public RoutineFixture {
protected:
    Routine Child(bool& destroyed, bool fail) {
        DestructionProbe probe(destroyed);
        steps.push_back("child start");
        co_await WaitForSeconds(0.5);
        if (fail) throw std::runtime_error("child failed");
        steps.push_back("child end");
    }
};

TEST_F(AwaitedRoutines, an_awaited_routine_runs_at_once_and_its_parent_goes_on_as_it_ends) {
    bool childGone = false;
    const auto parent = [&]() -> Routine {
        steps.push_back("parent start");
        // The child runs inside this await up to its own wait. Two frames make up its 0.5 seconds,
        // and the ends of child and parent fall in the same update.
        co_await Child(childGone, false);
        steps.push_back("parent end");
    };
    runner.Start(Owner(), parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_TRUE(childGone);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(AwaitedRoutines, an_awaited_routines_exception_reaches_its_parent) {
    bool childGone = false;
    const auto parent = [&]() -> Routine {
        try {
            co_await Child(childGone, true);
        } catch (const std::runtime_error& error) {
            steps.push_back(std::string("caught ") + error.what());
        }
    };
    runner.Start(Owner(), parent());
    Frames(2);
    EXPECT_EQ(steps.back(), "caught child failed");
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(AwaitedRoutines, stopping_the_parent_destroys_the_awaited_routine_too) {
    bool childGone = false;
    bool parentGone = false;
    const auto parent = [&]() -> Routine {
        DestructionProbe probe(parentGone);
        co_await Child(childGone, false);
        steps.push_back("parent end");
    };
    const RoutineHandle handle = runner.Start(Owner(), parent());
    // The handle is that of the parent, which is waiting for the child. Stopping it destroys both
    // frames without running the lines after their waits.
    runner.Stop(handle);
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(parentGone);
    Frames(4);
    EXPECT_EQ(steps, std::vector<std::string>{"child start"});
}

}  // namespace
}  // namespace engine::testing

/*
 * Turns each co_await into a RoutineWait and hands it to the runner through Suspend, which records
 * it for the coroutine that is suspending.
 */
#include "engine/routine/RoutineWaits.h"

#include <stdexcept>
#include <utility>

#include "engine/routine/RoutineRunner.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineRunner::Suspend(routine, RoutineWait::Seconds(RoutineWait::Kind::ScaledSeconds, seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    // Counted on the unscaled frame clock despite the type's name; DelayMilliseconds is the wait
    // that reads the real clock.
    RoutineRunner::Suspend(routine, RoutineWait::Seconds(RoutineWait::Kind::UnscaledSeconds, seconds));
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineRunner::Suspend(routine, RoutineWait{});
}

WaitUntil::WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {
    if (!this->predicate) throw std::invalid_argument("WaitUntil: the predicate is empty");
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    suspended = routine;
    RoutineRunner::Suspend(routine, RoutineWait::Until(predicate));
}

void WaitUntil::await_resume() const {
    if (suspended && suspended.promise().waitError) {
        // The exchange clears the error, so a later WaitUntil in the same routine does not raise
        // it again.
        std::rethrow_exception(std::exchange(suspended.promise().waitError, nullptr));
    }
}

void DelayMilliseconds::await_suspend(Routine::Handle routine) const {
    // Thrown from await_suspend, so the routine gets it at the co_await.
    if (milliseconds < 0) throw std::invalid_argument("DelayMilliseconds: the delay is negative");
    RoutineRunner::Suspend(routine, RoutineWait::RealTime(std::chrono::milliseconds(milliseconds)));
}

}  // namespace engine

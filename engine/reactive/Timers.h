#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/reactive/Observable.h"

namespace engine {

// Emits 0 once after the delay, then ends; runs on the scheduler current at subscribe time.
inline Observable<std::int64_t> Timer(double seconds, TimeKind kind = TimeKind::Scaled) {
    return Observable<std::int64_t>([seconds, kind](Observer<std::int64_t> observer) {
        auto& scheduler = RequireCurrentScheduler("Timer");
        return scheduler.Schedule(kind, seconds, [observer = std::move(observer)] {
            if (observer.onNext) observer.onNext(0);
            if (observer.onCompleted) observer.onCompleted();
        });
    });
}

namespace detail {

// Due times follow the first one by whole periods, so frame-sized rounding does not accumulate.
class IntervalState : public std::enable_shared_from_this<IntervalState> {
public:
    IntervalState(Observer<std::int64_t> observer, Scheduler& scheduler, double period, TimeKind kind)
        : observer(std::move(observer)), scheduler(scheduler), period(std::max(0.0, period)), kind(kind) {}

    void Start() {
        nextDue = scheduler.Now(kind) + period;
        ScheduleNext();
    }

    void Stop() {
        stopped = true;
        observer = {};
        if (next) next->Dispose();
        next = nullptr;
    }

private:
    void ScheduleNext() {
        next = scheduler.Schedule(kind, nextDue - scheduler.Now(kind),
                                  [self = shared_from_this()] { self->Tick(); });
    }

    void Tick() {
        if (stopped) return;
        // A copy, so a handler that disposes the interval does not destroy itself mid-call.
        const auto onNext = observer.onNext;
        if (onNext) onNext(count++);
        if (stopped) return;
        nextDue += period;
        ScheduleNext();
    }

    Observer<std::int64_t> observer;
    Scheduler& scheduler;
    double period;
    TimeKind kind;
    double nextDue = 0.0;
    std::int64_t count = 0;
    DisposablePtr next;
    bool stopped = false;
};

}  // namespace detail

// Emits 0, 1, 2... every period (at most once per frame) until disposed.
inline Observable<std::int64_t> Interval(double seconds, TimeKind kind = TimeKind::Scaled) {
    return Observable<std::int64_t>([seconds, kind](Observer<std::int64_t> observer) -> DisposablePtr {
        const auto state = std::make_shared<detail::IntervalState>(
            std::move(observer), RequireCurrentScheduler("Interval"), seconds, kind);
        state->Start();
        return MakeDisposable([state] { state->Stop(); });
    });
}

}  // namespace engine

#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/detail/OperatorState.h"

namespace engine {

namespace detail {

template <class T>
class DelayState final : public OperatorState<T>, public std::enable_shared_from_this<DelayState<T>> {
public:
    DelayState(Observer<T> observer, Scheduler& scheduler, double seconds, TimeKind kind)
        : OperatorState<T>(std::move(observer)), scheduler(scheduler), seconds(seconds), kind(kind) {}

    void OnNext(const T& value) {
        ScheduleInOrder([self = this->shared_from_this(), value] { self->Emit(value); });
    }

    // The source may end while values are pending; they are still delivered, then the end.
    void OnUpstreamCompleted() override {
        this->ReleaseUpstream();
        ScheduleInOrder([self = this->shared_from_this()] { self->Complete(); });
    }

    void Stop() override {
        OperatorState<T>::Stop();
        const auto cancelled = std::move(pending);
        pending.clear();
        for (const auto& handle : cancelled) handle->Dispose();
    }

private:
    // Same delay on one clock: items fall due in the order scheduled, so the oldest is in front.
    template <class Action>
    void ScheduleInOrder(Action action) {
        pending.push_back(scheduler.Schedule(kind, seconds, [this, action = std::move(action)] {
            pending.pop_front();
            action();
        }));
    }

    Scheduler& scheduler;
    double seconds;
    TimeKind kind;
    std::deque<DisposablePtr> pending;
};

}  // namespace detail

template <class T>
Observable<T> IObservable<T>::Delay(double seconds, TimeKind kind) const {
    return detail::Lift<T, T>(AsObservable(), [seconds, kind](Observer<T> observer) {
        return std::make_shared<detail::DelayState<T>>(std::move(observer), RequireCurrentScheduler("Delay"),
                                                       seconds, kind);
    });
}

}  // namespace engine

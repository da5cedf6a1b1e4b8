/*
 * Builds the operators that let through only some of a source's values. Each subscription gets its
 * own state object through Lift, so counters start at zero for every subscriber. Where and Skip
 * end when their source ends, while Take and First can also end early, once enough values have
 * passed. First is Take with a count of 1, and both go through TakeMatching.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/detail/FinishedSubscription.h"
#include "engine/reactive/detail/OperatorState.h"

namespace engine {

namespace detail {

template <class T, class Predicate>
class WhereState final : public OperatorState<T> {
public:
    WhereState(Observer<T> observer, Predicate predicate)
        : OperatorState<T>(std::move(observer)), predicate(std::move(predicate)) {}

    void OnNext(const T& value) {
        if (predicate(value)) this->Emit(value);
    }

private:
    Predicate predicate;
};

template <class T, class Predicate>
class TakeState final : public OperatorState<T> {
public:
    TakeState(Observer<T> observer, std::size_t count, Predicate predicate)
        : OperatorState<T>(std::move(observer)), count(count), predicate(std::move(predicate)) {}

    void OnNext(const T& value) {
        // Counted before the handler runs, so a nested raise from it cannot pass extra values.
        if (taken >= count || !predicate(value)) return;
        ++taken;
        this->Emit(value);
        // With a count of 2, a handler that raises again during the first value brings taken to 2
        // and completes in the inner call; the outer call then completes a second time, which
        // signals nothing because the downstream is already gone.
        if (taken == count) this->Complete();
    }

private:
    std::size_t count;
    std::size_t taken = 0;
    Predicate predicate;
};

template <class T>
class SkipState final : public OperatorState<T> {
public:
    SkipState(Observer<T> observer, std::size_t count)
        : OperatorState<T>(std::move(observer)), count(count) {}

    void OnNext(const T& value) {
        // With a count of 2, the values 5, 6, 7 raise skipped to 1 and 2, and only 7 is emitted. A
        // count of 0 passes everything.
        if (skipped < count) {
            ++skipped;
            return;
        }
        this->Emit(value);
    }

private:
    std::size_t count;
    std::size_t skipped = 0;
};

struct AcceptEverything {
    template <class T>
    bool operator()(const T&) const {
        return true;
    }
};

template <class T>
Observable<T> Completed() {
    return Observable<T>([](Observer<T> observer) {
        if (observer.onCompleted) observer.onCompleted();
        return FinishedSubscription();
    });
}

template <class T, class Predicate>
Observable<T> TakeMatching(Observable<T> source, std::size_t count, Predicate predicate) {
    // TakeState completes only after emitting a value, so a count of 0 would never end there. This
    // ends at subscribe time without subscribing to the source.
    if (count == 0) return Completed<T>();
    return Lift<T, T>(std::move(source), [count, predicate](Observer<T> observer) {
        return std::make_shared<TakeState<T, Predicate>>(std::move(observer), count, predicate);
    });
}

}  // namespace detail

template <class T>
template <class Predicate>
Observable<T> IObservable<T>::Where(Predicate predicate) const {
    // Copied into each state, so data a predicate holds by value is not shared between
    // subscribers.
    return detail::Lift<T, T>(AsObservable(), [predicate](Observer<T> observer) {
        return std::make_shared<detail::WhereState<T, Predicate>>(std::move(observer), predicate);
    });
}

template <class T>
Observable<T> IObservable<T>::First() const {
    return detail::TakeMatching(AsObservable(), 1, detail::AcceptEverything{});
}

template <class T>
template <class Predicate>
Observable<T> IObservable<T>::First(Predicate predicate) const {
    return detail::TakeMatching(AsObservable(), 1, std::move(predicate));
}

template <class T>
Observable<T> IObservable<T>::Take(std::size_t count) const {
    return detail::TakeMatching(AsObservable(), count, detail::AcceptEverything{});
}

template <class T>
Observable<T> IObservable<T>::Skip(std::size_t count) const {
    return detail::Lift<T, T>(AsObservable(), [count](Observer<T> observer) {
        return std::make_shared<detail::SkipState<T>>(std::move(observer), count);
    });
}

}  // namespace engine

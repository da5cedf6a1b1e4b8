#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/detail/OwnedSubscription.h"

namespace engine {

template <class T>
class Observable;

// A read-only source of values: what services expose so others can only subscribe. Handlers run
// synchronously on the raiser's stack; an exception from one propagates to the raiser.
//
// A subscription belongs to an owner (a game object or component) and ends with it: the one passed to
// Subscribe(owner, ...), else the component whose callback is running, else nobody, and then only its
// handle ends it, which is why that form's handle must be kept. The handlers run with their owner as
// the current callback owner. A handle may always end a subscription early.
template <class T>
class IObservable {
public:
    using ValueType = T;

    virtual ~IObservable() = default;

    // The raw subscription, for operators: no owner, handlers called as they are.
    [[nodiscard]] virtual DisposablePtr SubscribeObserver(Observer<T> observer) const = 0;
    // A value that keeps the source's subscriber list alive, for building operator chains.
    virtual Observable<T> AsObservable() const = 0;

    // The handler takes the value or nothing.
    template <class OnNext>
    [[nodiscard]] DisposablePtr Subscribe(OnNext&& onNext) const {
        return detail::SubscribeFor<T>(*this, nullptr, std::forward<OnNext>(onNext), nullptr);
    }

    template <class OnNext, class OnCompleted>
    [[nodiscard]] DisposablePtr Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const
        requires(!std::derived_from<std::remove_cvref_t<OnNext>, Object>) {
        return detail::SubscribeFor<T>(*this, nullptr, std::forward<OnNext>(onNext),
                                       std::forward<OnCompleted>(onCompleted));
    }

    // Ends when the owner is destroyed; the handle is only needed to end it earlier.
    template <class OnNext>
    DisposablePtr Subscribe(Object& owner, OnNext&& onNext) const {
        return detail::SubscribeFor<T>(*this, &owner, std::forward<OnNext>(onNext), nullptr);
    }

    template <class OnNext, class OnCompleted>
    DisposablePtr Subscribe(Object& owner, OnNext&& onNext, OnCompleted&& onCompleted) const {
        return detail::SubscribeFor<T>(*this, &owner, std::forward<OnNext>(onNext),
                                       std::forward<OnCompleted>(onCompleted));
    }

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const;

    template <class Selector>
    Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> Select(Selector selector) const;

    // Ends after the first value; ends without a value when the source ends first.
    Observable<T> First() const;
    template <class Predicate>
    Observable<T> First(Predicate predicate) const;
    Observable<T> Take(std::size_t count) const;
    Observable<T> Skip(std::size_t count) const;

    // Passes each value, and the end, on after the delay through the scheduler current at
    // subscribe time; a zero delay passes it at a later frame. Disposing cancels pending values.
    Observable<T> Delay(double seconds, TimeKind kind = TimeKind::Scaled) const;
};

// An observable defined by what subscribing does; the value type operator chains are made of.
template <class T>
class Observable final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<DisposablePtr(Observer<T>)>;

    explicit Observable(SubscribeFunction subscribe)
        : subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    [[nodiscard]] DisposablePtr SubscribeObserver(Observer<T> observer) const override {
        return (*subscribe)(std::move(observer));
    }
    Observable<T> AsObservable() const override { return *this; }

private:
    std::shared_ptr<const SubscribeFunction> subscribe;
};

}  // namespace engine

#include "engine/reactive/operators/Delay.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/reactive/operators/Select.h"

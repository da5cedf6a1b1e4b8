#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/detail/SubjectCore.h"

namespace engine {

// A value others can read and watch but not set; subscribing delivers the current value first.
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
};

// A value that notifies its subscribers when it changes (raise rules of Subject). Destroying the
// property ends every subscription.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : core(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override { core->changes->DisposeAll(); }

    const T& Value() const override { return core->value; }

    // Notifies only when the value differs from the current one.
    void SetValue(T value) requires std::equality_comparable<T> {
        if (core->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        core->value = std::move(value);
        // A copy, so a handler that sets the property again does not change what later handlers see.
        const T raised = core->value;
        core->changes->Raise(raised);
    }

    // Ends every subscription without an end signal.
    void Dispose() { core->changes->DisposeAll(); }

    [[nodiscard]] DisposablePtr SubscribeObserver(Observer<T> observer) const override {
        return Core::Subscribe(core, std::move(observer));
    }

    Observable<T> AsObservable() const override {
        return Observable<T>(
            [core = core](Observer<T> observer) { return Core::Subscribe(core, std::move(observer)); });
    }

private:
    struct Core {
        explicit Core(T initial) : value(std::move(initial)) {}

        static DisposablePtr Subscribe(const std::shared_ptr<Core>& core, Observer<T> observer) {
            return core->changes->SubscribeWithCurrent(std::move(observer), core->value);
        }

        T value;
        std::shared_ptr<detail::SubjectCore<T>> changes = std::make_shared<detail::SubjectCore<T>>();
    };

    std::shared_ptr<Core> core;
};

}  // namespace engine

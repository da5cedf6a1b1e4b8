#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/reactive/detail/SubjectCore.h"

namespace engine {

// An event that code raises and others subscribe to. A raise calls the handlers present when it
// began, synchronously and in subscription order; handlers may subscribe, dispose (themselves
// too) and raise again. An exception from a handler propagates to the raiser and the remaining
// handlers of that raise are not called. Destroying the subject ends every subscription.
template <class T = Unit>
class Subject : public IObservable<T> {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override { core->DisposeAll(); }

    void OnNext(const T& value) { core->Raise(value); }
    void OnNext() requires std::same_as<T, Unit> { core->Raise(Unit{}); }

    // Ends the subject: subscribers get the end signal, later subscribers get it at once.
    void OnCompleted() { core->Complete(); }

    // Ends every subscription without an end signal; later subscriptions receive nothing.
    void Dispose() { core->DisposeAll(); }

    bool HasObservers() const { return core->HasObservers(); }
    bool IsCompleted() const { return core->IsCompleted(); }

    [[nodiscard]] DisposablePtr SubscribeObserver(Observer<T> observer) const override {
        return core->Subscribe(std::move(observer));
    }

    Observable<T> AsObservable() const override {
        return Observable<T>(
            [core = core](Observer<T> observer) { return core->Subscribe(std::move(observer)); });
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> core = std::make_shared<detail::SubjectCore<T>>();
};

}  // namespace engine

#pragma once

// What Subscribe adds to a raw SubscribeObserver: the subscription belongs to an owner (the one named,
// else the component whose callback is running), ends with it, and its handlers run with that owner
// current, so work they start belongs to the subscriber rather than to whichever component raised.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Disposable.h"
#include "engine/reactive/AssignableDisposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/detail/FinishedSubscription.h"

namespace engine {
class Object;
}  // namespace engine

namespace engine::detail {

// False once the owner's bag was released: subscribing then would call into an object that is gone.
bool OwnerCanHold(Object& owner);
// Puts a live handle in the owner's bag; the bag drops it once it is disposed or its source ended.
void HoldInOwner(Object& owner, const DisposablePtr& handle);

// The handler takes the value or nothing; it is wrapped once, so a raise makes one indirect call.
template <class T, class OnNext>
std::function<void(const T&)> NextRunningAs(Object* owner, OnNext&& onNext) {
    using Stored = std::decay_t<OnNext>;
    static_assert(std::invocable<Stored&, const T&> || std::invocable<Stored&>,
                  "a handler takes the event's value or nothing");
    return [owner, handler = Stored(std::forward<OnNext>(onNext))](const T& value) mutable {
        const auto call = [&] {
            if constexpr (std::invocable<Stored&, const T&>) {
                handler(value);
            } else {
                handler();
            }
        };
        // Most raises already run under the handler's owner (or none); they skip the scope.
        if (CurrentCallbackOwner() == owner) return call();
        const CallbackOwnerScope running(owner);
        call();
    };
}

// An ended subscription is disposed at once, so an owner that subscribes often keeps a small bag.
template <class OnCompleted>
std::function<void()> CompletedRunningAs(Object* owner, OnCompleted&& onCompleted,
                                         std::weak_ptr<IDisposable> handle) {
    return [owner, onCompleted = std::function<void()>(std::forward<OnCompleted>(onCompleted)),
            handle = std::move(handle)] {
        if (const auto ended = handle.lock()) ended->Dispose();
        if (!onCompleted) return;
        const CallbackOwnerScope running(owner);
        onCompleted();
    };
}

template <class T, class Source, class OnNext, class OnCompleted>
DisposablePtr SubscribeFor(const Source& source, Object* owner, OnNext&& onNext, OnCompleted&& onCompleted) {
    if (owner == nullptr) owner = CurrentCallbackOwner();
    if (owner == nullptr) {
        return source.SubscribeObserver({NextRunningAs<T>(nullptr, std::forward<OnNext>(onNext)),
                                         std::function<void()>(std::forward<OnCompleted>(onCompleted))});
    }
    if (!OwnerCanHold(*owner)) return FinishedSubscription();
    const auto handle = std::make_shared<AssignableDisposable>();
    handle->Set(source.SubscribeObserver(
        {NextRunningAs<T>(owner, std::forward<OnNext>(onNext)),
         CompletedRunningAs(owner, std::forward<OnCompleted>(onCompleted), handle)}));
    HoldInOwner(*owner, handle);
    return handle;
}

}  // namespace engine::detail

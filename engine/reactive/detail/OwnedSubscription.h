#pragma once

// What Subscribe adds to a raw SubscribeObserver: the subscription belongs to an owner (the one named,
// else the component whose callback is running), ends with it, and its handlers run with that owner
// current, so work they start belongs to the subscriber rather than to whichever component raised.

#include <memory>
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

template <class T>
Observer<T> RunningAs(Object* owner, Observer<T> observer, std::weak_ptr<IDisposable> handle) {
    Observer<T> wrapped;
    if (observer.onNext) {
        wrapped.onNext = [owner, onNext = std::move(observer.onNext)](const T& value) {
            const CallbackOwnerScope running(owner);
            onNext(value);
        };
    }
    wrapped.onCompleted = [owner, onCompleted = std::move(observer.onCompleted), handle = std::move(handle)] {
        // An ended subscription is disposed at once, so an owner that subscribes often keeps a small bag.
        if (const auto ended = handle.lock()) ended->Dispose();
        if (!onCompleted) return;
        const CallbackOwnerScope running(owner);
        onCompleted();
    };
    return wrapped;
}

template <class Source, class T>
DisposablePtr SubscribeFor(const Source& source, Object* owner, Observer<T> observer) {
    if (owner == nullptr) owner = CurrentCallbackOwner();
    if (owner == nullptr) return source.SubscribeObserver(RunningAs(nullptr, std::move(observer), {}));
    if (!OwnerCanHold(*owner)) return FinishedSubscription();
    const auto handle = std::make_shared<AssignableDisposable>();
    handle->Set(source.SubscribeObserver(RunningAs(owner, std::move(observer), handle)));
    HoldInOwner(*owner, handle);
    return handle;
}

}  // namespace engine::detail

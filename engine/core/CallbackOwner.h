#pragma once

// The object whose callback runs now on this thread (a component's Awake, Update, a tween callback, a
// routine step, a subscription handler), so that work it starts without naming an owner (a
// subscription, a delay, a tween) can end with it instead of outliving it. Inline: the frame loop and
// every raise read and set it.

namespace engine {

class Object;

namespace detail {

extern constinit thread_local Object* callbackOwnerSlot;

}  // namespace detail

// Null outside every component callback.
inline Object* CurrentCallbackOwner() {
    return detail::callbackOwnerSlot;
}

// Makes owner current for its lifetime; scopes nest, the innermost wins.
class CallbackOwnerScope {
public:
    explicit CallbackOwnerScope(Object* owner) : previous(detail::callbackOwnerSlot) {
        detail::callbackOwnerSlot = owner;
    }
    CallbackOwnerScope(const CallbackOwnerScope&) = delete;
    CallbackOwnerScope& operator=(const CallbackOwnerScope&) = delete;
    ~CallbackOwnerScope() { detail::callbackOwnerSlot = previous; }

private:
    Object* previous;
};

}  // namespace engine

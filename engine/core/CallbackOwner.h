#pragma once

// The object whose callback runs now on this thread (a component's Awake, Update, a tween callback, a
// routine step, a subscription handler), so that work it starts without naming an owner (a
// subscription, a delay, a tween) can end with it instead of outliving it.

namespace engine {

class Object;

// Null outside every component callback.
Object* CurrentCallbackOwner();

// Makes owner current for its lifetime; scopes nest, the innermost wins.
class CallbackOwnerScope {
public:
    explicit CallbackOwnerScope(Object* owner);
    CallbackOwnerScope(const CallbackOwnerScope&) = delete;
    CallbackOwnerScope& operator=(const CallbackOwnerScope&) = delete;
    ~CallbackOwnerScope();

private:
    Object* previous;
};

}  // namespace engine

#include "engine/core/CallbackOwner.h"

#include "engine/core/CallbackOwnerSlot.h"

namespace engine {

namespace detail {

constinit thread_local Object* callbackOwnerSlot = nullptr;

}  // namespace detail

Object* CurrentCallbackOwner() {
    return detail::callbackOwnerSlot;
}

CallbackOwnerScope::CallbackOwnerScope(Object* owner) : previous(detail::callbackOwnerSlot) {
    detail::callbackOwnerSlot = owner;
}

CallbackOwnerScope::~CallbackOwnerScope() {
    detail::callbackOwnerSlot = previous;
}

}  // namespace engine

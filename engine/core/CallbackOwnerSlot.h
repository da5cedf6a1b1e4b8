#pragma once

// The thread's slot behind CurrentCallbackOwner(), for the frame loop's hot path on this floor: it
// sets the owner for each component it calls without a function call. Everything else goes through
// CallbackOwnerScope.

namespace engine {

class Object;

namespace detail {

extern constinit thread_local Object* callbackOwnerSlot;

}  // namespace detail
}  // namespace engine

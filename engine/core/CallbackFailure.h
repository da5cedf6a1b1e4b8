#pragma once

// Where the engine stops a callback's exception so that the frame goes on: it is reported once, with
// the object's path and the component's type, and goes no further.

#include <string_view>

#include "engine/core/CallbackOwner.h"

namespace engine {

class Object;

// Logs the exception in flight (call it from a catch block) as the failure of a callback:
//   Type.callback failed on 'Root/Child': what[; outcome]
// naming the object's path alone for a game object, and neither without an owner.
void ReportCallbackFailure(const Object* owner, std::string_view callback, std::string_view outcome = {});

// Runs a callback of an engine object as the engine runs its own: the object is the current callback
// owner meanwhile, and an exception is reported and stops here. Returns whether it succeeded.
template <class Callback>
bool RunCallback(Object& owner, std::string_view callback, Callback&& run) {
    const CallbackOwnerScope scope(&owner);
    try {
        run();
        return true;
    } catch (...) {
        ReportCallbackFailure(&owner, callback);
        return false;
    }
}

}  // namespace engine

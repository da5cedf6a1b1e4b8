/*
 * Turns the exception being handled into one log line made of who failed, what was thrown and an
 * optional outcome. ReportCallbackFailure joins the parts and passes the exception no further.
 */
#include "engine/core/CallbackFailure.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

// Rethrows the current exception to learn its type, so it must run inside a catch block: a bare
// throw with nothing in flight ends the program.
std::string WhatIsInFlight() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string WhoFailed(const Object* owner, std::string_view callback) {
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        // typeid on the dereferenced pointer gives the component's concrete class, not Component.
        return TypeName(typeid(*component)) + "." + std::string(callback) + " failed on '" +
               component->GetGameObject().Path() + "'";
    }
    if (const auto* object = dynamic_cast<const GameObject*>(owner)) {
        return std::string(callback) + " failed on '" + object->Path() + "'";
    }
    return std::string(callback) + " failed";
}

}  // namespace

void ReportCallbackFailure(const Object* owner, std::string_view callback, std::string_view outcome) {
    std::string line = WhoFailed(owner, callback) + ": " + WhatIsInFlight();
    if (!outcome.empty()) line += "; " + std::string(outcome);
    Log::Error(line);
}

}  // namespace engine

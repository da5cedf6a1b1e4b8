/*
 * Calls the listeners bound from content, in order, and keeps one listener's exception from
 * stopping the others. The list is shared and constant, so an invoke holds on to it by copying a
 * pointer instead of the listeners.
 */
#include "engine/core/ContentEvent.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// KindOf casts the variant's index to this enum, so the enumerators must follow the variant's
// order: an int argument has index 2, which is Int.
std::string_view MethodArgumentKindName(MethodArgumentKind kind) {
    switch (kind) {
        case MethodArgumentKind::None:
            return "no argument";
        case MethodArgumentKind::Bool:
            return "a boolean";
        case MethodArgumentKind::Int:
            return "an integer";
        case MethodArgumentKind::Float:
            return "a number";
        case MethodArgumentKind::String:
            return "a string";
    }
    return "an argument";
}

ContentEvent::ContentEvent(std::vector<Listener> listeners)
    : listeners(std::make_shared<const std::vector<Listener>>(std::move(listeners))) {}

void ContentEvent::Invoke() const {
    // A listener may replace this event's list; the snapshot keeps the one being walked alive.
    const std::shared_ptr<const std::vector<Listener>> snapshot = listeners;
    for (const Listener& listener : *snapshot) {
        Component* target = listener.target.Get();
        // Calling an empty std::function would throw, so a listener without a call is skipped like
        // one whose target is gone.
        if (target == nullptr || !listener.call) continue;
        // A lambda, so the path text is built only when a listener fails.
        const auto where = [&] {
            return target->GetGameObject().Path() + "/" + listener.component + "." + listener.method;
        };
        try {
            listener.call(*target, listener.argument);
        } catch (const std::exception& error) {
            Log::Error("event listener " + where() + " failed: " + error.what());
        } catch (...) {
            Log::Error("event listener " + where() +
                       " failed with an exception that is not a std::exception");
        }
    }
}

}  // namespace engine

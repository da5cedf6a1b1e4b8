#pragma once

// How the event system reaches handlers: every enabled handler component of one object, in component
// order, or the nearest object up the hierarchy that has one.

#include <vector>

#include "engine/core/CallbackFailure.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::event_dispatch {

template <class Handler>
std::vector<Handler*> EnabledHandlers(const GameObject& object) {
    std::vector<Handler*> found;
    for (Handler* handler : object.GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && component->IsActiveAndEnabled()) found.push_back(handler);
    }
    return found;
}

template <class Handler>
bool HasEnabledHandler(const GameObject& object) {
    return !EnabledHandlers<Handler>(object).empty();
}

// The object itself or its nearest ancestor with an enabled Handler; null when none has one.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* node = start; node; node = node->Parent()) {
        if (HasEnabledHandler<Handler>(*node)) return node;
    }
    return nullptr;
}

// Calls every enabled Handler of the object, each checked again just before its call since an earlier
// handler may disable it. Each runs as its component's callback: a failure is logged and the rest run.
template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
    if (!object) return;
    for (Handler* handler : object->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled()) {
            RunCallback(*component, "pointer event", [&] { call(*handler); });
        }
    }
}

}  // namespace engine::event_dispatch

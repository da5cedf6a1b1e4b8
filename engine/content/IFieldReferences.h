#pragma once

// What reference and event fields resolve against while a scene or template file is read: the objects
// and components of the file by id, and the methods their component types let content call.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ContentEvent.h"

namespace engine {

class Object;

// The component an event listener calls and how, or why it cannot be called.
struct ListenerTarget {
    Component* component = nullptr;
    MethodArgumentKind argument = MethodArgumentKind::None;
    std::function<void(Component&, const MethodArgument&)> call;
    std::string problem;
};

class IFieldReferences {
public:
    virtual ~IFieldReferences() = default;
    // The game object or component of the file with that id; null when none has it.
    virtual Object* FindById(std::string_view id) const = 0;
    // The component of that type on the target's object (the target itself when it is one) and its
    // method of that name.
    virtual ListenerTarget FindListener(Object& target, std::string_view component,
                                        std::string_view method) const = 0;
};

}  // namespace engine

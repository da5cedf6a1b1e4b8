#pragma once

// An event whose listeners are set in content (a button's click, a unit's death): an ordered list of
// calls to methods that component types let content call, each with an optional argument. The loader
// binds every call when the file loads, so an unknown object, component or method never reaches here.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// What an authored call passes: nothing, or one boolean, integer, number or string.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;

enum class MethodArgumentKind { None, Bool, Int, Float, String };

constexpr MethodArgumentKind KindOf(const MethodArgument& argument) {
    return static_cast<MethodArgumentKind>(argument.index());
}
// For messages: "no argument", "a boolean", "an integer", "a number", "a string".
std::string_view MethodArgumentKindName(MethodArgumentKind kind);

class ContentEvent {
public:
    struct Listener {
        Ref<Component> target;
        // As authored, so the event can be written back: the component type's content name and the
        // method's name.
        std::string component;
        std::string method;
        MethodArgument argument;
        // Calls the method on the target with the argument.
        std::function<void(Component&, const MethodArgument&)> call;
    };

    ContentEvent() = default;
    explicit ContentEvent(std::vector<Listener> listeners);

    const std::vector<Listener>& Listeners() const { return *listeners; }
    std::size_t ListenerCount() const { return listeners->size(); }

    // Calls the listeners in list order, over the list as it was when the invoke began. A listener
    // whose target has been destroyed is skipped; one that throws is logged with the target's path,
    // component and method, and the rest still run.
    void Invoke() const;

private:
    std::shared_ptr<const std::vector<Listener>> listeners = std::make_shared<const std::vector<Listener>>();
};

}  // namespace engine

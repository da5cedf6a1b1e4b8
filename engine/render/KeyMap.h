#pragma once

// The viewer's table of keys, as data: which keys the game binds to what, listed by the help overlay.
// Every key pressed is recorded in the input by name; a binding with a hold element also holds a
// finger on that element while its key is down. F1 and Escape belong to the viewer itself.

#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class KeyMap {
public:
    static constexpr std::string_view helpKey = "F1";
    static constexpr std::string_view quitKey = "Escape";
    // Stands for a touch of three fingers, which a mouse cannot make.
    static constexpr std::string_view threeFingersKey = "F3";

    // Every key named and named once, else std::invalid_argument naming it.
    explicit KeyMap(std::vector<KeyBinding> bindings);

    // Space holds the fire area, 1-4 pick weapons, Z zooms, N the night view, K the special rocket,
    // A the artillery; F3 three fingers; F1 help; Escape quits.
    static KeyMap Default();

    const std::vector<KeyBinding>& Bindings() const { return bindings; }
    // Null when the key is not bound.
    const KeyBinding* Find(std::string_view key) const;

private:
    std::vector<KeyBinding> bindings;
};

}  // namespace engine

/*
 * Keeps the key bindings in a list that is checked once at construction and then searched
 * linearly. Default goes through the same constructor, so its table is checked too. Since keys are
 * unique, the first match in Find is the sole one.
 */
#include "engine/render/KeyMap.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

KeyMap::KeyMap(std::vector<KeyBinding> keyBindings) : bindings(std::move(keyBindings)) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const std::string& key = bindings[i].key;
        if (key.empty()) {
            throw std::invalid_argument("KeyMap: binding " + std::to_string(i) + " ('" + bindings[i].action +
                                        "') names no key");
        }
        // Looking at later entries is enough, as pairs with an earlier entry were compared on a
        // previous pass.
        const auto later = std::find_if(bindings.begin() + static_cast<std::ptrdiff_t>(i) + 1, bindings.end(),
                                        [&](const KeyBinding& other) { return other.key == key; });
        if (later != bindings.end()) throw std::invalid_argument("KeyMap: key '" + key + "' is bound twice");
    }
}

KeyMap KeyMap::Default() {
    return KeyMap({
        {"Space", "Hold the fire area", "HUD/FireArea"},
        {"1", "Weapon 1", ""},
        {"2", "Weapon 2", ""},
        {"3", "Weapon 3", ""},
        {"4", "Weapon 4", ""},
        {"Z", "Zoom", ""},
        {"N", "Night view", ""},
        {"K", "Special rocket", ""},
        {"A", "Artillery", ""},
        {std::string(threeFingersKey), "Three fingers on the screen (testers' panel)", ""},
        {std::string(helpKey), "Show or hide this help", ""},
        {std::string(quitKey), "Quit", ""},
    });
}

// The pointer leads into this map's own vector, so it must not outlive the map.
const KeyBinding* KeyMap::Find(std::string_view key) const {
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const KeyBinding& binding) { return binding.key == key; });
    return found == bindings.end() ? nullptr : &*found;
}

}  // namespace engine

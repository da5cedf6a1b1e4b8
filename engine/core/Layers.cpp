/*
 * Keeps a fixed table of names by layer index, where an empty string marks an unnamed slot. Define
 * runs its checks before it writes, so a rejected call leaves the table as it was. Lookups scan
 * the table from index 0; NameToLayer throws on a miss, while Has answers the same question
 * without throwing.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Layers::Layers() {
    names[defaultLayer] = "Default";
    names[ignoreRaycastLayer] = "IgnoreRaycast";
    names[uiLayer] = "UI";
}

void Layers::RequireIndex(int index, std::string_view where) {
    if (index < 0 || index >= count) {
        throw std::out_of_range(std::string(where) + ": layer " + std::to_string(index) + " is outside 0.." +
                                std::to_string(count - 1));
    }
}

void Layers::Define(int index, std::string name) {
    RequireIndex(index, "Layers::Define");
    if (name.empty())
        throw std::invalid_argument("Layers::Define: layer " + std::to_string(index) + " needs a name");
    const auto existing = std::find(names.begin(), names.end(), name);
    // Giving an index the name it already has is allowed: Define(5, "UI") passes on a new table,
    // while Define(6, "UI") throws.
    if (existing != names.end() && existing - names.begin() != index) {
        throw std::invalid_argument("Layers::Define: \"" + name + "\" already names layer " +
                                    std::to_string(existing - names.begin()));
    }
    names[index] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    // Unnamed slots hold empty strings, so without the empty check a search for "" would return
    // the first of them, index 1 in a new table.
    if (name.empty() || found == names.end()) {
        throw std::out_of_range("Layers::NameToLayer: no layer is named \"" + std::string(name) + "\"");
    }
    return static_cast<int>(found - names.begin());
}

const std::string& Layers::LayerToName(int index) const {
    RequireIndex(index, "Layers::LayerToName");
    return names[index];
}

bool Layers::Has(std::string_view name) const {
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace engine

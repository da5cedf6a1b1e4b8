/*
 * Keeps named build functions in a list and runs the one that matches the scene's name.
 */
#include "engine/scene/CodeSceneSource.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

CodeSceneSource& CodeSceneSource::Add(std::string name, Build build) {
    if (Find(name)) throw std::logic_error("CodeSceneSource::Add: scene '" + name + "' is already defined");
    entries.push_back({std::move(name), std::move(build)});
    return *this;
}

// Null when the name is unknown. The result points into the vector, so it holds only until the
// next Add.
const CodeSceneSource::Entry* CodeSceneSource::Find(const std::string& name) const {
    for (const auto& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool CodeSceneSource::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

int CodeSceneSource::BuildIndexOf(const std::string& name) const {
    const Entry* entry = Find(name);
    // The distance from the first entry: the third scene added gives 2.
    return entry ? static_cast<int>(entry - entries.data()) : -1;
}

void CodeSceneSource::Populate(Scene& scene, World& world) const {
    const Entry* entry = Find(scene.Name());
    if (!entry) throw std::runtime_error("CodeSceneSource: no scene named '" + scene.Name() + "'");
    // An empty build function is allowed and adds nothing to the scene.
    if (entry->build) entry->build(scene, world);
}

}  // namespace engine

/*
 * Owns the registered component types and finds them by content name or by C++ class. Add makes
 * its checks before it changes anything, so a refused type leaves the list and both maps as they
 * were.
 */
#include "engine/content/ComponentRegistry.h"

#include <stdexcept>
#include <typeinfo>

namespace engine {

const ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (type->Name().empty()) {
        throw std::logic_error("ComponentRegistry: a component class is registered without a name");
    }
    if (byName.contains(type->Name())) {
        throw std::logic_error("ComponentRegistry: the component type name \"" + type->Name() +
                               "\" is registered twice");
    }
    if (const auto found = byType.find(type->Type()); found != byType.end()) {
        throw std::logic_error("ComponentRegistry: a class registered as \"" + found->second->Name() +
                               "\" is registered again as \"" + type->Name() + "\"");
    }
    // The name map's key is a view into the type's own string. The type stays at its heap address
    // while the vector grows, so views and pointers remain valid.
    const ComponentType& added = *type;
    types.push_back(std::move(type));
    byName.emplace(added.Name(), &added);
    byType.emplace(added.Type(), &added);
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
    // typeid on the reference gives the dynamic class, so an unregistered subclass is not found
    // under its base.
    const auto found = byType.find(std::type_index(typeid(component)));
    return found == byType.end() ? nullptr : found->second;
}

std::vector<std::string_view> ComponentRegistry::Names() const {
    std::vector<std::string_view> names;
    names.reserve(types.size());
    for (const auto& type : types) {
        names.push_back(type->Name());
    }
    return names;
}

}  // namespace engine

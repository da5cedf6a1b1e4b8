#pragma once

// How the container injects a component of each class: the class's one typed Construct, captured where
// the class is registered (the component registry does it for every type content may name; code adds
// the classes it builds itself). The world's services provide the table the container reads.

#include <concepts>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/di/Inject.h"

namespace engine::di {

class ComponentInjectors {
public:
    using Injector = void (*)(Component& component, Resolver& resolver);

    // Harmless twice.
    template <class T>
    void Add() {
        static_assert(std::derived_from<T, Component>,
                      "ComponentInjectors::Add: T must be a component class");
        static_assert(Injectable<T>, "ComponentInjectors::Add: T has no Construct method");
        injectors[std::type_index(typeid(T))] = [](Component& component, Resolver& resolver) {
            Inject(static_cast<T&>(component), resolver);
        };
    }

    // Null when its exact class was not added.
    Injector Find(const Component& component) const {
        const auto found = injectors.find(std::type_index(typeid(component)));
        return found == injectors.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::type_index, Injector> injectors;
};

}  // namespace engine::di

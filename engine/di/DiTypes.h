#pragma once

// The small value types of the container: the key of a bound type and the container's error.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine::di {

// A bound type as the container keys it: cv-qualifiers dropped, with its readable name for messages.
struct TypeKey {
    std::type_index type;
    std::string (*name)();
};

template <class T>
TypeKey KeyOf() {
    using Bare = std::remove_cv_t<T>;
    return TypeKey{std::type_index(typeid(Bare)), &TypeName<Bare>};
}

// Where a binding's product comes from.
enum class BindingKind {
    Instance,        // a given object, or one the installer made
    WorldService,    // an engine service the world provides
    FromHierarchy,   // components of the scope's objects
    FromChildren,    // components on the installer's object or below it
    BelowInstaller,  // components below the installer's object, its own left out
    OnObject,        // components on one named object
    Interfaces,      // a class the container makes, known by its interfaces and roles
};

// One binding as its scope lists it, for checks of a composition; nothing here changes the binding.
struct BindingSummary {
    // The class of the installer that made it ("engine::di::testing::FunctionInstaller").
    std::string installer;
    // The class it finds or makes, and the types it can be resolved as, in the order bound (none for a
    // service known only by its roles).
    std::string boundClass;
    std::vector<std::string> boundTypes;
    BindingKind kind = BindingKind::Instance;
    bool list = false;
    // Asked for with ResolvedAtStartUp (component lookups and services with roles are made then anyway).
    bool resolvedAtStartUp = false;
    // Its roles, known once it is made: every binding with a role is made when the scope is built.
    bool initializes = false;
    bool ticks = false;
    bool disposes = false;
    // As in the container's messages: "Foo as its interfaces".
    std::string description;
};

// A failure of composition: a binding whose component is missing or doubled, a type bound twice, a
// type nothing binds, a dependency cycle. The message names the scope and the type.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::di

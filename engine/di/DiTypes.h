#pragma once

// The small value types of the container: the key of a bound type and the container's error.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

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

// A failure of composition: a binding whose component is missing or doubled, a type bound twice, a
// type nothing binds, a dependency cycle. The message names the scope and the type.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::di

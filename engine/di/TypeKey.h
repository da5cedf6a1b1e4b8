#pragma once

// A bound type as the container keys it: cv-qualifiers dropped, with its readable name for messages.

#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace engine::di {

struct TypeKey {
    std::type_index type;
    std::string (*name)();
};

template <class T>
TypeKey KeyOf() {
    using Bare = std::remove_cv_t<T>;
    return TypeKey{std::type_index(typeid(Bare)), &TypeName<Bare>};
}

}  // namespace engine::di

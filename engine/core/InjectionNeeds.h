#pragma once

// What a component class asks the container for. A class names its dependencies in one public Construct
// method; the object it is added to notes that, so a component that wakes uninjected fails loudly with
// what it needs instead of running on nulls.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine {

template <class T>
concept NamesItsNeeds = requires {
    &T::Construct;
};

namespace detail {

template <class T>
inline constexpr bool isPointerList = false;
template <class T>
inline constexpr bool isPointerList<std::vector<T*>> = true;

template <class Parameter>
std::string NeedName() {
    using Bare = std::remove_cvref_t<Parameter>;
    if constexpr (isPointerList<Bare>) {
        return "a list of " + TypeName<std::remove_cv_t<std::remove_pointer_t<typename Bare::value_type>>>();
    } else {
        return TypeName<Bare>();
    }
}

template <class... Parameters>
std::string JoinNeeds() {
    std::string joined;
    ((joined += (joined.empty() ? "" : ", ") + NeedName<Parameters>()), ...);
    return joined;
}

template <class Owner, class Result, class... Parameters>
std::string NeedsOfMethod(Result (Owner::*)(Parameters...)) {
    return JoinNeeds<Parameters...>();
}
template <class Owner, class Result, class... Parameters>
std::string NeedsOfMethod(Result (Owner::*)(Parameters...) noexcept) {
    return JoinNeeds<Parameters...>();
}

}  // namespace detail

// "Game::UI::ICameraBlocker, engine::Time": the parameters of T's Construct.
template <NamesItsNeeds T>
std::string InjectionNeedsOf() {
    return detail::NeedsOfMethod(&T::Construct);
}

}  // namespace engine

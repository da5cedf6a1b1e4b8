#pragma once

// Calls a class's one public Construct with what it needs, one parameter per dependency: a reference to
// a bound type, a std::vector<T*> list, or the Resolver itself for a class that looks things up.

#include <concepts>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/di/Resolver.h"

namespace engine::di {

// One Construct, not an overload set: the container and the object that wakes it must agree on it.
template <class T>
concept Injectable = requires {
    &T::Construct;
};

namespace detail {

template <class>
inline constexpr bool unsupportedParameter = false;

// How one Construct parameter is resolved, and how it is held until the call.
template <class Parameter>
struct ConstructParameter {
    static_assert(unsupportedParameter<Parameter>,
                  "Construct parameters are references to bound types, std::vector<T*> lists or Resolver&");
};

template <class T>
struct ConstructParameter<T&> {
    using Held = T&;
    static T& Get(Resolver& resolver) {
        if constexpr (std::same_as<std::remove_cv_t<T>, Resolver>) {
            return resolver;
        } else {
            return resolver.Resolve<std::remove_cv_t<T>>();
        }
    }
};

template <class T>
struct ConstructParameter<std::vector<T*>> {
    using Held = std::vector<T*>;
    static Held Get(Resolver& resolver) { return resolver.ResolveAll<std::remove_cv_t<T>>(); }
};

template <class T>
struct ConstructParameter<const std::vector<T*>&> : ConstructParameter<std::vector<T*>> {};

template <class Target, class Method, class... Parameters>
void CallConstruct(Target& target, Method construct, Resolver& resolver) {
    // A braced list resolves the parameters left to right, so lazy services are made in that order.
    std::tuple<typename ConstructParameter<Parameters>::Held...> resolved{
        ConstructParameter<Parameters>::Get(resolver)...};
    std::apply([&](auto&... values) { (target.*construct)(values...); }, resolved);
}

template <class Target, class Owner, class Result, class... Parameters>
void ConstructWithParameters(Target& target, Result (Owner::*construct)(Parameters...), Resolver& resolver) {
    CallConstruct<Target, decltype(construct), Parameters...>(target, construct, resolver);
}

template <class Target, class Owner, class Result, class... Parameters>
void ConstructWithParameters(Target& target, Result (Owner::*construct)(Parameters...) noexcept,
                             Resolver& resolver) {
    CallConstruct<Target, decltype(construct), Parameters...>(target, construct, resolver);
}

}  // namespace detail

// Nothing for a class without a Construct.
template <class T>
void Inject(T& target, Resolver& resolver) {
    if constexpr (Injectable<T>) {
        detail::ConstructWithParameters(target, &T::Construct, resolver);
    }
}

}  // namespace engine::di

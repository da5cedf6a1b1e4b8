#pragma once

#include <functional>
#include <type_traits>

namespace Brisko::Conditions::Internal {

template <class T>
struct IsStdFunction : std::false_type {};

template <class Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};

// Only function pointers and std::function can be empty; a lambda or functor is always present.
template <class F>
bool IsEmptyCallable(const F& callable) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
        return !callable;
    } else {
        return false;
    }
}

}  // namespace Brisko::Conditions::Internal

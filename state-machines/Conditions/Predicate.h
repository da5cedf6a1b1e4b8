#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "state-machines/Conditions/Internal/CallableTraits.h"
#include "state-machines/Errors/ArgumentNullError.h"

namespace Brisko::Conditions {

// A parameterless boolean function with an identity, so that equal predicates can share one condition.
//
// Identity:
// - made by Bind: the owner's address and class, the member function, and the owner's lifetime token when it
//   has one; binding the same member function to the same live object always gives equal predicates;
// - made from any other callable (a lambda, a std::function): the construction itself; copies of that
// Predicate
//   are equal to it, but two Predicates made from the same lambda are not.
// A bound predicate whose lifetime token expired returns false without touching its owner.
class Predicate {
public:
    Predicate() = default;

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Predicate> && std::is_invocable_r_v<bool, F&>)
        Predicate(F&& callable) {  // implicit, so builders accept lambdas directly
        if (!Internal::IsEmptyCallable(callable)) {
            _function = std::make_shared<const std::function<bool()>>(std::forward<F>(callable));
        }
    }

    template <class Owner, class Method>
    friend Predicate Bind(Owner* owner, Method method);
    template <class Owner, class Method>
    friend Predicate Bind(Owner* owner, Method method, std::weak_ptr<void> lifetime);

    // Absent predicates (default-made or from an empty function) are what the condition factory rejects.
    explicit operator bool() const noexcept { return _function != nullptr || _invoke != nullptr; }

    // Calls the function; false when the bound owner's lifetime ended. Throws std::bad_function_call when
    // absent.
    bool operator()() const;

    // True for a bound predicate whose owner's lifetime token expired.
    bool IsExpired() const noexcept;

    std::uint32_t Hash() const noexcept;

    friend bool operator==(const Predicate& left, const Predicate& right) noexcept;

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = bool (*)(void* owner, const MethodBytes& method);

    template <class Owner, class Method>
    static bool InvokeMember(void* owner, const MethodBytes& bytes) {
        Method method;
        std::memcpy(&method, bytes.data(), sizeof(Method));
        return static_cast<bool>((static_cast<Owner*>(owner)->*method)());
    }

    template <class Owner, class Method>
    static Predicate MakeBound(Owner* owner, Method method);

    std::shared_ptr<const std::function<bool()>> _function;

    void* _owner = nullptr;
    const std::type_info* _ownerType = nullptr;
    MethodBytes _method{};
    Invoker _invoke = nullptr;
    std::weak_ptr<void> _lifetime;
    bool _watchesLifetime = false;
};

template <class Owner, class Method>
Predicate Predicate::MakeBound(Owner* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "Bind takes a member function of the owner");
    static_assert(std::is_invocable_r_v<bool, Method, Owner*>, "the member function must take no arguments");
    static_assert(sizeof(Method) <= sizeof(MethodBytes),
                  "member function pointers are two words on this ABI");
    if (owner == nullptr) {
        throw ArgumentNullError("owner");
    }
    if (method == nullptr) {
        throw ArgumentNullError("method");
    }
    Predicate predicate;
    predicate._owner = const_cast<void*>(static_cast<const void*>(owner));
    predicate._ownerType = &typeid(Owner);
    std::memcpy(predicate._method.data(), &method, sizeof(Method));
    predicate._invoke = &InvokeMember<Owner, Method>;
    return predicate;
}

// Binds a member function to an owner that outlives every machine using the predicate (typically the
// machine's own owner).
template <class Owner, class Method>
Predicate Bind(Owner* owner, Method method) {
    return Predicate::MakeBound(owner, method);
}

// Binds a member function to an owner whose lifetime the token tracks: once the token expires the predicate
// returns false and never touches the owner. An empty token (never attached to an owner) is rejected.
template <class Owner, class Method>
Predicate Bind(Owner* owner, Method method, std::weak_ptr<void> lifetime) {
    Predicate predicate = Predicate::MakeBound(owner, method);
    const std::weak_ptr<void> never;
    if (!lifetime.owner_before(never) && !never.owner_before(lifetime)) {
        throw ArgumentNullError("lifetime");
    }
    predicate._lifetime = std::move(lifetime);
    predicate._watchesLifetime = true;
    return predicate;
}

// Binds a member function to a shared owner; the predicate watches the owner's lifetime without keeping it
// alive.
template <class Owner, class Method>
Predicate Bind(const std::shared_ptr<Owner>& owner, Method method) {
    return Bind(owner.get(), method, std::weak_ptr<void>(owner));
}

}  // namespace Brisko::Conditions

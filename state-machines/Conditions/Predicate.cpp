#include "state-machines/Conditions/Predicate.h"

#include <functional>
#include <string_view>

namespace Brisko::Conditions {
namespace {

std::uint32_t HashPointer(const void* pointer) noexcept {
    return static_cast<std::uint32_t>(std::hash<const void*>{}(pointer));
}

bool SameLifetime(const std::weak_ptr<void>& left, const std::weak_ptr<void>& right) noexcept {
    return !left.owner_before(right) && !right.owner_before(left);
}

}  // namespace

bool Predicate::operator()() const {
    if (_function) {
        return (*_function)();
    }
    if (_invoke == nullptr) {
        throw std::bad_function_call();
    }
    if (!_watchesLifetime) {
        return _invoke(_owner, _method);
    }
    // Holding the token for the call keeps an owner that releases itself inside the call alive until it
    // returns.
    const std::shared_ptr<void> alive = _lifetime.lock();
    return alive != nullptr && _invoke(_owner, _method);
}

bool Predicate::IsExpired() const noexcept {
    return _watchesLifetime && _lifetime.expired();
}

// The lifetime token is left out of the hash: equal predicates still hash alike, and a dead owner's entry
// merely shares a bucket with a new object at the same address.
std::uint32_t Predicate::Hash() const noexcept {
    if (_function) {
        return HashPointer(_function.get());
    }
    if (_invoke == nullptr) {
        return 0;
    }
    const std::string_view methodBytes(reinterpret_cast<const char*>(_method.data()), _method.size());
    std::uint32_t hash = HashPointer(_owner);
    hash = hash * 397u ^ static_cast<std::uint32_t>(std::hash<std::string_view>{}(methodBytes));
    hash = hash * 397u ^ static_cast<std::uint32_t>(_ownerType->hash_code());
    return hash;
}

bool operator==(const Predicate& left, const Predicate& right) noexcept {
    if (left._function || right._function) {
        return left._function == right._function;
    }
    if (left._owner != right._owner || left._method != right._method ||
        left._watchesLifetime != right._watchesLifetime) {
        return false;
    }
    if (left._ownerType != right._ownerType && (left._ownerType == nullptr || right._ownerType == nullptr ||
                                                *left._ownerType != *right._ownerType)) {
        return false;
    }
    return !left._watchesLifetime || SameLifetime(left._lifetime, right._lifetime);
}

}  // namespace Brisko::Conditions

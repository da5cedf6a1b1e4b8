/*
 * Carries out the null, identity and run-time class checks that precede the field comparison of a
 * derived condition, and extends equality, hash and expiry to plain ICondition pointers.
 */
#include "state-machines/Conditions/Internal/CachedCondition.h"

#include <functional>
#include <typeinfo>

namespace Brisko::Conditions {

bool CachedCondition::Equals(const ICondition* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // The exact class match makes the downcast in EqualsSameClass valid, and keeps an and apart
    // from an or over the same operands.
    if (typeid(*other) != typeid(*this)) {
        return false;
    }
    return EqualsSameClass(static_cast<const CachedCondition&>(*other));
}

bool CachedCondition::Equal(const ICondition* left, const ICondition* right) {
    if (left == right) {
        return true;
    }
    if (left == nullptr || right == nullptr) {
        return false;
    }
    const auto* cached = dynamic_cast<const CachedCondition*>(left);
    return cached != nullptr && cached->Equals(right);
}

std::uint32_t CachedCondition::HashOf(const ICondition* condition) noexcept {
    if (condition == nullptr) {
        return 0;
    }
    if (const auto* cached = dynamic_cast<const CachedCondition*>(condition)) {
        return cached->Hash();
    }
    // An address hash fits the identity comparison that Equal applies to conditions outside this
    // hierarchy.
    return static_cast<std::uint32_t>(std::hash<const void*>{}(condition));
}

bool CachedCondition::IsExpiredCondition(const ICondition* condition) noexcept {
    const auto* cached = dynamic_cast<const CachedCondition*>(condition);
    return cached != nullptr && cached->IsExpired();
}

}  // namespace Brisko::Conditions

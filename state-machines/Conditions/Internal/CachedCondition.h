#pragma once

#include <cstdint>

#include "state-machines/Conditions/ICondition.h"

namespace Brisko::Conditions {

// Base of the conditions that the factory interns: structural equality and hash are the cache's key
// semantics.
class CachedCondition : public ICondition {
public:
    // False for none, true for the very same object, false for another run-time class, else field by field.
    bool Equals(const ICondition* other) const;

    virtual std::uint32_t Hash() const noexcept = 0;

    // True when a predicate inside belongs to an owner that is gone; the cache drops such entries.
    virtual bool IsExpired() const noexcept = 0;

    // Inner conditions: interned ones compare structurally, any other condition (the true and false
    // singletons, a caller's own class) by identity.
    static bool Equal(const ICondition* left, const ICondition* right);
    static std::uint32_t HashOf(const ICondition* condition) noexcept;
    static bool IsExpiredCondition(const ICondition* condition) noexcept;

    friend bool operator==(const CachedCondition& left, const CachedCondition& right) {
        return left.Equals(&right);
    }

protected:
    // Called only with an object of exactly this run-time class.
    virtual bool EqualsSameClass(const CachedCondition& other) const = 0;
};

}  // namespace Brisko::Conditions

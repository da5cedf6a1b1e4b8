#pragma once

#include "state-machines/Conditions/Internal/CachedCondition.h"
#include "state-machines/Conditions/Predicate.h"

namespace Brisko::Conditions {

// A condition computed by a predicate; equal predicates make equal conditions.
class ConditionSimple final : public CachedCondition {
public:
    explicit ConditionSimple(Predicate func);

    // An unchecked instance that only serves as a cache lookup key.
    static ConditionSimple Probe(Predicate func);

    bool IsTrue() const override;
    std::uint32_t Hash() const noexcept override;
    bool IsExpired() const noexcept override;

protected:
    bool EqualsSameClass(const CachedCondition& other) const override;

private:
    struct Unchecked {};
    ConditionSimple(Unchecked, Predicate func);

    Predicate _func;
};

}  // namespace Brisko::Conditions

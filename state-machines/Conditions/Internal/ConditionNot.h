#pragma once

#include "state-machines/Conditions/Internal/CachedCondition.h"

namespace Brisko::Conditions {

// The negation of another condition.
class ConditionNot final : public CachedCondition {
public:
    explicit ConditionNot(ConditionPtr condition);

    // An unchecked instance that only serves as a cache lookup key.
    static ConditionNot Probe(ConditionPtr condition);

    bool IsTrue() const override;
    std::uint32_t Hash() const noexcept override;
    bool IsExpired() const noexcept override;

protected:
    bool EqualsSameClass(const CachedCondition& other) const override;

private:
    struct Unchecked {};
    ConditionNot(Unchecked, ConditionPtr condition);

    ConditionPtr _condition;
};

}  // namespace Brisko::Conditions

#pragma once

#include "state-machines/Conditions/Internal/CachedCondition.h"

namespace Brisko::Conditions {

// The ordered pair of operands shared by the and and or conditions; And(a, b) and And(b, a) differ.
class ConditionBinary : public CachedCondition {
public:
    std::uint32_t Hash() const noexcept override;
    bool IsExpired() const noexcept override;

protected:
    struct Unchecked {};
    ConditionBinary(ConditionPtr leftCondition, ConditionPtr rightCondition);
    ConditionBinary(Unchecked, ConditionPtr leftCondition, ConditionPtr rightCondition);

    bool EqualsSameClass(const CachedCondition& other) const override;

    ConditionPtr _leftCondition;
    ConditionPtr _rightCondition;
};

// True when both operands are; the right one is not evaluated when the left one is false.
class ConditionAnd final : public ConditionBinary {
public:
    ConditionAnd(ConditionPtr leftCondition, ConditionPtr rightCondition);

    // An unchecked instance that only serves as a cache lookup key.
    static ConditionAnd Probe(ConditionPtr leftCondition, ConditionPtr rightCondition);

    bool IsTrue() const override;

private:
    ConditionAnd(Unchecked, ConditionPtr leftCondition, ConditionPtr rightCondition);
};

// True when either operand is; the right one is not evaluated when the left one is true.
class ConditionOr final : public ConditionBinary {
public:
    ConditionOr(ConditionPtr leftCondition, ConditionPtr rightCondition);

    // An unchecked instance that only serves as a cache lookup key.
    static ConditionOr Probe(ConditionPtr leftCondition, ConditionPtr rightCondition);

    bool IsTrue() const override;

private:
    ConditionOr(Unchecked, ConditionPtr leftCondition, ConditionPtr rightCondition);
};

}  // namespace Brisko::Conditions

/*
 * Implements the two-operand conditions: hash, expiry and comparison sit in the shared base,
 * evaluation in the and and or classes. The public constructors reject an absent operand, while
 * Probe skips that check to build a lookup key. Operands are hashed and compared through the
 * static helpers of CachedCondition, so nested interned conditions match by structure.
 */
#include "state-machines/Conditions/Internal/ConditionBinary.h"

#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"

namespace Brisko::Conditions {

ConditionBinary::ConditionBinary(ConditionPtr leftCondition, ConditionPtr rightCondition)
    : _leftCondition(std::move(leftCondition)), _rightCondition(std::move(rightCondition)) {
    // The parameters are already moved from at this point, so the members are tested.
    if (!_leftCondition) {
        throw ArgumentNullError("leftCondition");
    }
    if (!_rightCondition) {
        throw ArgumentNullError("rightCondition");
    }
}

// Null operands stay in place: hash, expiry and comparison accept them, but IsTrue needs both.
ConditionBinary::ConditionBinary(Unchecked, ConditionPtr leftCondition, ConditionPtr rightCondition)
    : _leftCondition(std::move(leftCondition)), _rightCondition(std::move(rightCondition)) {}

std::uint32_t ConditionBinary::Hash() const noexcept {
    // The multiplication makes order count: operand hashes 1 and 2 give 397 ^ 2 = 399, swapped
    // they give 794 ^ 1 = 795. The class is not mixed in, so an and and an or over the same
    // operands hash alike and only Equals separates them.
    return HashOf(_leftCondition.get()) * 397u ^ HashOf(_rightCondition.get());
}

bool ConditionBinary::IsExpired() const noexcept {
    // One expired operand is enough, even if the other could still decide the result.
    return IsExpiredCondition(_leftCondition.get()) || IsExpiredCondition(_rightCondition.get());
}

bool ConditionBinary::EqualsSameClass(const CachedCondition& other) const {
    const auto& pair = static_cast<const ConditionBinary&>(other);
    return Equal(_leftCondition.get(), pair._leftCondition.get()) &&
           Equal(_rightCondition.get(), pair._rightCondition.get());
}

ConditionAnd::ConditionAnd(ConditionPtr leftCondition, ConditionPtr rightCondition)
    : ConditionBinary(std::move(leftCondition), std::move(rightCondition)) {}

ConditionAnd::ConditionAnd(Unchecked tag, ConditionPtr leftCondition, ConditionPtr rightCondition)
    : ConditionBinary(tag, std::move(leftCondition), std::move(rightCondition)) {}

ConditionAnd ConditionAnd::Probe(ConditionPtr leftCondition, ConditionPtr rightCondition) {
    return ConditionAnd(Unchecked{}, std::move(leftCondition), std::move(rightCondition));
}

bool ConditionAnd::IsTrue() const {
    return _leftCondition->IsTrue() && _rightCondition->IsTrue();
}

ConditionOr::ConditionOr(ConditionPtr leftCondition, ConditionPtr rightCondition)
    : ConditionBinary(std::move(leftCondition), std::move(rightCondition)) {}

ConditionOr::ConditionOr(Unchecked tag, ConditionPtr leftCondition, ConditionPtr rightCondition)
    : ConditionBinary(tag, std::move(leftCondition), std::move(rightCondition)) {}

ConditionOr ConditionOr::Probe(ConditionPtr leftCondition, ConditionPtr rightCondition) {
    return ConditionOr(Unchecked{}, std::move(leftCondition), std::move(rightCondition));
}

bool ConditionOr::IsTrue() const {
    return _leftCondition->IsTrue() || _rightCondition->IsTrue();
}

}  // namespace Brisko::Conditions

/*
 * Inverts the result of one wrapped condition and derives hash, expiry and equality from that
 * condition.
 */
#include "state-machines/Conditions/Internal/ConditionNot.h"

#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"

namespace Brisko::Conditions {

ConditionNot::ConditionNot(ConditionPtr condition) : _condition(std::move(condition)) {
    if (!_condition) {
        throw ArgumentNullError("condition");
    }
}

// Accepts null, which hash, expiry and comparison can handle.
ConditionNot::ConditionNot(Unchecked, ConditionPtr condition) : _condition(std::move(condition)) {}

ConditionNot ConditionNot::Probe(ConditionPtr condition) {
    return ConditionNot(Unchecked{}, std::move(condition));
}

bool ConditionNot::IsTrue() const {
    return !_condition->IsTrue();
}

std::uint32_t ConditionNot::Hash() const noexcept {
    // Passed on unmixed, so a condition and its negation hash alike; the class check in
    // CachedCondition::Equals keeps them apart as keys.
    return HashOf(_condition.get());
}

bool ConditionNot::IsExpired() const noexcept {
    return IsExpiredCondition(_condition.get());
}

bool ConditionNot::EqualsSameClass(const CachedCondition& other) const {
    return Equal(_condition.get(), static_cast<const ConditionNot&>(other)._condition.get());
}

}  // namespace Brisko::Conditions

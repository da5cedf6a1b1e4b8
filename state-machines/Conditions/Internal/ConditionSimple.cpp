/*
 * Adapts a Predicate to the condition interface by forwarding evaluation, hash, expiry and
 * equality to it, once the public constructor has checked that it is present.
 */
#include "state-machines/Conditions/Internal/ConditionSimple.h"

#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"

namespace Brisko::Conditions {

ConditionSimple::ConditionSimple(Predicate func) : _func(std::move(func)) {
    if (!_func) {
        throw ArgumentNullError("func");
    }
}

ConditionSimple::ConditionSimple(Unchecked, Predicate func) : _func(std::move(func)) {}

ConditionSimple ConditionSimple::Probe(Predicate func) {
    return ConditionSimple(Unchecked{}, std::move(func));
}

bool ConditionSimple::IsTrue() const {
    // A bound predicate whose owner's lifetime token expired yields false here without calling the
    // member function.
    return _func();
}

std::uint32_t ConditionSimple::Hash() const noexcept {
    return _func.Hash();
}

bool ConditionSimple::IsExpired() const noexcept {
    return _func.IsExpired();
}

bool ConditionSimple::EqualsSameClass(const CachedCondition& other) const {
    return _func == static_cast<const ConditionSimple&>(other)._func;
}

}  // namespace Brisko::Conditions

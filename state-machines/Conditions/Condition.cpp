/*
 * Builds conditions and shares them through one cache for the whole process. Get, Not, And, Or and
 * Debug go through Intern, which looks for an equal condition before it allocates one. True and
 * False are static objects outside that cache, so ResetCache does not replace them.
 */
#include "state-machines/Conditions/Condition.h"

#include <memory>

#include "state-machines/Conditions/Internal/ConditionBinary.h"
#include "state-machines/Conditions/Internal/ConditionDebug.h"
#include "state-machines/Conditions/Internal/ConditionNot.h"
#include "state-machines/Conditions/Internal/ConditionSimple.h"
#include "state-machines/Conditions/Internal/ConditionsCache.h"

namespace Brisko::Conditions {
namespace {

class ConditionTrue final : public ICondition {
public:
    bool IsTrue() const override { return true; }
};

class ConditionFalse final : public ICondition {
public:
    bool IsTrue() const override { return false; }
};

// Built on first use, so a condition requested during static initialisation elsewhere still finds
// a constructed cache.
ConditionsCache& Cache() {
    static ConditionsCache cache;
    return cache;
}

// The probe is a stack object: a request that finds its condition allocates nothing.
template <class Concrete, class... Arguments>
ConditionPtr Intern(const Arguments&... arguments) {
    ConditionPtr found;
    // The probe and the constructor below get the same arguments; a probe that described anything
    // else would make the lookup return the wrong condition or miss an equal one.
    if (Cache().TryGet(Concrete::Probe(arguments...), found)) {
        return found;
    }
    // Reached only on a miss. Two Get calls with equal predicates thus allocate once, and the
    // second returns the first one's object.
    return Cache().Add(std::make_shared<Concrete>(arguments...));
}

}  // namespace

const ConditionPtr& Condition::True() {
    static const ConditionPtr conditionTrue = std::make_shared<ConditionTrue>();
    return conditionTrue;
}

const ConditionPtr& Condition::False() {
    static const ConditionPtr conditionFalse = std::make_shared<ConditionFalse>();
    return conditionFalse;
}

ConditionPtr Condition::Get(const Predicate& func) {
    return Intern<ConditionSimple>(func);
}

ConditionPtr Condition::Not(const ConditionPtr& condition) {
    return Intern<ConditionNot>(condition);
}

ConditionPtr Condition::And(const ConditionPtr& left, const ConditionPtr& right) {
    return Intern<ConditionAnd>(left, right);
}

ConditionPtr Condition::Or(const ConditionPtr& left, const ConditionPtr& right) {
    return Intern<ConditionOr>(left, right);
}

ConditionPtr Condition::Debug(const ConditionPtr& condition, const std::string& name,
                              const DebugAction& debugAction) {
    return Intern<ConditionDebug>(condition, name, debugAction);
}

void Condition::ResetCache() {
    Cache().Reset();
}

}  // namespace Brisko::Conditions

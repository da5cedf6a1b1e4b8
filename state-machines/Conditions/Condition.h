#pragma once

#include <string>

#include "state-machines/Conditions/DebugAction.h"
#include "state-machines/Conditions/ICondition.h"
#include "state-machines/Conditions/Predicate.h"

namespace Brisko::Conditions {

// The factory of conditions. It interns what it makes: equal requests return the very same object, so the
// many transitions that share a guard share one condition. Main thread only.
class Condition {
public:
    Condition() = delete;

    // The always-true and always-false singletons; they bypass the cache.
    static const ConditionPtr& True();
    static const ConditionPtr& False();

    // Equal predicates (see Predicate) give one condition. Throws ArgumentNullError("func") for an absent
    // predicate.
    static ConditionPtr Get(const Predicate& func);

    static ConditionPtr Not(const ConditionPtr& condition);
    static ConditionPtr And(const ConditionPtr& left, const ConditionPtr& right);
    static ConditionPtr Or(const ConditionPtr& left, const ConditionPtr& right);

    // Reports every evaluation to debugAction, or to the library's log sink as "{name} - True|False" when it
    // is absent; a request without an action therefore always makes a new wrapper.
    static ConditionPtr Debug(const ConditionPtr& condition, const std::string& name,
                              const DebugAction& debugAction = {});

    // Later requests make new objects; conditions already handed out stay valid.
    static void ResetCache();
};

}  // namespace Brisko::Conditions

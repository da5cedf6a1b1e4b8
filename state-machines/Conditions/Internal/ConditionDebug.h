#pragma once

#include <string>
#include <string_view>

#include "state-machines/Conditions/DebugAction.h"
#include "state-machines/Conditions/Internal/CachedCondition.h"

namespace Brisko::Conditions {

// Wraps a condition and reports every evaluation (name and result) to an action, by default a log line.
class ConditionDebug final : public CachedCondition {
public:
    // An absent action is replaced by the default one; the name may be empty.
    ConditionDebug(ConditionPtr condition, std::string name, DebugAction debugAction);

    // An unchecked instance that only serves as a cache lookup key; it keeps an absent action as it is and
    // only views the name, so a lookup copies no text.
    static ConditionDebug Probe(ConditionPtr condition, std::string_view name, DebugAction debugAction);

    // The name may be a view into another object's text, so the wrapper is never copied.
    ConditionDebug(const ConditionDebug&) = delete;
    ConditionDebug& operator=(const ConditionDebug&) = delete;

    // Writes "{name} - True" or "{name} - False" to the library's log sink. Each call makes a new action, so
    // every wrapper made without an action is its own cache entry and no request ever finds it.
    static DebugAction DefaultAction();

    void SetDebugAction(DebugAction debugAction);

    bool IsTrue() const override;
    std::uint32_t Hash() const noexcept override;
    bool IsExpired() const noexcept override;

protected:
    bool EqualsSameClass(const CachedCondition& other) const override;

private:
    struct Unchecked {};
    ConditionDebug(Unchecked, ConditionPtr condition, std::string_view name, DebugAction debugAction);

    std::string _ownName;
    std::string_view _name;
    ConditionPtr _condition;
    DebugAction _debugAction;
};

}  // namespace Brisko::Conditions

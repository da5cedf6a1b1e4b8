/*
 * Evaluates a wrapped condition, passes the name and result to an action and returns the result
 * unchanged. The stored form owns its name and replaces an absent action, while the form made by
 * Probe views the caller's text and leaves the action as given. Hash and comparison read the name
 * through the view in both forms, so a probe can match a stored wrapper.
 */
#include "state-machines/Conditions/Internal/ConditionDebug.h"

#include <functional>
#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Fsm/LogSink.h"

namespace Brisko::Conditions {

// _name views _ownName, so _ownName must stay declared, and thus initialised, before it.
ConditionDebug::ConditionDebug(ConditionPtr condition, std::string name, DebugAction debugAction)
    : _ownName(std::move(name)),
      _name(_ownName),
      _condition(std::move(condition)),
      _debugAction(debugAction ? std::move(debugAction) : DefaultAction()) {
    if (!_condition) {
        throw ArgumentNullError("condition");
    }
}

ConditionDebug::ConditionDebug(Unchecked, ConditionPtr condition, std::string_view name,
                               DebugAction debugAction)
    : _name(name), _condition(std::move(condition)), _debugAction(std::move(debugAction)) {}

// The result is constructed directly in the caller's object, so the deleted copy constructor is
// not needed. The viewed text must outlive the probe.
ConditionDebug ConditionDebug::Probe(ConditionPtr condition, std::string_view name, DebugAction debugAction) {
    return ConditionDebug(Unchecked{}, std::move(condition), name, std::move(debugAction));
}

DebugAction ConditionDebug::DefaultAction() {
    return [](const std::string& name, bool result) {
        Fsm::WriteLogLine(name + " - " + (result ? "True" : "False"));
    };
}

void ConditionDebug::SetDebugAction(DebugAction debugAction) {
    if (!debugAction) {
        throw ArgumentNullError("debugAction");
    }
    _debugAction = std::move(debugAction);
}

bool ConditionDebug::IsTrue() const {
    const bool result = _condition->IsTrue();
    _debugAction(_ownName, result);
    return result;
}

std::uint32_t ConditionDebug::Hash() const noexcept {
    std::uint32_t hash =
        static_cast<std::uint32_t>(std::hash<std::string_view>{}(_name)) * 397u ^ HashOf(_condition.get());
    hash *= 397u;
    // An absent action comes from a probe; the public constructor and SetDebugAction both keep one
    // present.
    if (_debugAction) {
        hash ^= _debugAction.Hash();
    }
    return hash;
}

bool ConditionDebug::IsExpired() const noexcept {
    return IsExpiredCondition(_condition.get());
}

bool ConditionDebug::EqualsSameClass(const CachedCondition& other) const {
    const auto& debug = static_cast<const ConditionDebug&>(other);
    return _name == debug._name && Equal(_condition.get(), debug._condition.get()) &&
           _debugAction == debug._debugAction;
}

}  // namespace Brisko::Conditions

/*
 * Runs the common life of a state: entering, stepping, leaving and choosing the next state. A step
 * starts at UpdateState, which asks the parent composites, then this state's transitions, and
 * reaches the update work only if none fired. A fired transition disables this state and starts
 * its target. Derived classes supply the work through the On... hooks.
 */
#include "state-machines/Fsm/State.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "state-machines/Fsm/ShortClassName.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/StateSimple.h"
#include "state-machines/Fsm/Transition.h"

namespace Brisko::Fsm {

// The second initialiser reads the stored name, so _name must stay declared before
// _nameForToString.
State::State(std::string name) : _name(std::move(name)), _nameForToString(_name) {}

State::~State() = default;

std::shared_ptr<StateSimple> State::Simple(std::string name, Action onEnableAction, Action onUpdateAction,
                                           Action onDisableAction) {
    return std::make_shared<StateSimple>(std::move(name), std::move(onEnableAction),
                                         std::move(onUpdateAction), std::move(onDisableAction));
}

std::string State::ToString() const {
    if (_nameForToString.empty()) {
        _nameForToString = ShortClassName(typeid(*this));
    }
    return _nameForToString;
}

void State::Dispose() {
    OnDispose();
}

bool State::IsComposite() const noexcept {
    return dynamic_cast<const StateHierarchical*>(this) != nullptr;
}

void State::StartState() {
    OnEnable();
    if (!IsComposite()) {
        _isEnable = true;
    }
}

void State::Disable() {
    OnDisable();
    _isEnable = false;
}

void State::AddTransition(std::shared_ptr<Transition> transition) {
    _transitionsList.push_back(std::move(transition));
}

void State::RemoveTransition(const Transition* transition) {
    const auto found =
        std::find_if(_transitionsList.begin(), _transitionsList.end(),
                     [transition](const auto& candidate) { return candidate.get() == transition; });
    if (found != _transitionsList.end()) {
        _transitionsList.erase(found);
    }
}

void State::ClearTransitions() noexcept {
    _transitionsList.clear();
}

bool State::UpdateState() {
    // The recursion climbs to the outermost composite first. True from a parent ends the step,
    // since its transition may already have exited this state.
    if (const auto parent = _parent.lock(); parent && parent->UpdateState()) {
        return true;
    }
    if (DoTransitionIfNeed()) {
        return true;
    }
    return OnUpdate();
}

bool State::DoTransitionIfNeed() {
    std::shared_ptr<Transition> transition;
    if (!IsNeedTransition(transition)) {
        return false;
    }
    DoTransition(*transition);
    return true;
}

// Indexed, and each transition held while its condition runs: a condition may add or remove transitions.
bool State::IsNeedTransition(std::shared_ptr<Transition>& result) const {
    // The first match wins: with results false, true, true the second transition is taken and the
    // third condition is not evaluated.
    for (std::size_t index = 0; index < _transitionsList.size(); ++index) {
        std::shared_ptr<Transition> candidate = _transitionsList[index];
        if (candidate->Condition()->IsTrue()) {
            result = std::move(candidate);
            return true;
        }
    }
    result = nullptr;
    return false;
}

void State::DoTransition(const Transition& transition) {
    // Holds the target through the exit work, which may change transition lists. Exit comes before
    // entry, so an exception while exiting leaves the target unentered.
    const std::shared_ptr<State> target = transition.Target();
    Disable();
    target->StartState();
}

}  // namespace Brisko::Fsm

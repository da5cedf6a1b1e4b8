#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brisko::Fsm {

class FSM;
class StateHierarchical;
class StateSimple;
class Transition;

namespace FsmHelpers {
class StatesCollection;
class TransitionsHelper;
}  // namespace FsmHelpers

using Action = std::function<void()>;

// Base of every state of a machine: enter, update and exit work plus the ordered outgoing transitions.
// States are shared objects (made with std::make_shared); the machine, its collections and transitions hold
// them.
class State : public std::enable_shared_from_this<State> {
public:
    explicit State(std::string name);
    virtual ~State();

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // A simple state of three actions, any of which may be empty.
    static std::shared_ptr<StateSimple> Simple(std::string name, Action onEnableAction, Action onUpdateAction,
                                               Action onDisableAction);

    const std::string& Name() const noexcept { return _name; }

    // True while the state is entered; never set on a composite state.
    bool IsEnable() const noexcept { return _isEnable; }

    const std::vector<std::shared_ptr<Transition>>& TransitionsList() const noexcept {
        return _transitionsList;
    }

    // The composite state whose nested level holds this state; none at the root level.
    std::shared_ptr<StateHierarchical> GetParent() const { return _parent.lock(); }

    // The name, or the short name of the state's class when the name is empty.
    virtual std::string ToString() const;
    virtual void Dispose();

protected:
    virtual void OnEnable() = 0;
    // Returns true when this call performed a transition.
    virtual bool OnUpdate() = 0;
    virtual void OnDisable() = 0;
    virtual void OnDispose() {}

    // Performs the first declared transition whose condition holds: exit this state, enter the target.
    bool DoTransitionIfNeed();

private:
    friend class FSM;
    friend class StateHierarchical;
    friend class FsmHelpers::StatesCollection;
    friend class FsmHelpers::TransitionsHelper;

    bool IsComposite() const noexcept;

    // Enter work, then marked entered unless composite; a failing enter leaves the state unmarked.
    void StartState();
    // Exit work, then unmarked; a failing exit leaves the state entered.
    void Disable();

    void AddTransition(std::shared_ptr<Transition> transition);
    void RemoveTransition(const Transition* transition);
    void ClearTransitions() noexcept;
    void SetParent(std::weak_ptr<StateHierarchical> parent) { _parent = std::move(parent); }

    // One step: the parent composites' transitions first (outermost first), then this state's, then its
    // update.
    bool UpdateState();
    bool IsNeedTransition(std::shared_ptr<Transition>& result) const;
    void DoTransition(const Transition& transition);

    std::string _name;
    bool _isEnable = false;
    std::vector<std::shared_ptr<Transition>> _transitionsList;
    std::weak_ptr<StateHierarchical> _parent;
    // The class is only known once construction is over, so the class name is taken at the first ToString.
    mutable std::string _nameForToString;
};

}  // namespace Brisko::Fsm

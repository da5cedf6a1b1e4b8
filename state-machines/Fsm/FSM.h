#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "state-machines/Fsm/FsmHelpers/StatesCollection.h"
#include "state-machines/Fsm/StateChangeEvent.h"

namespace Brisko::Fsm {

class State;

// A finite-state machine: built once (states, start state, transitions), initialised once, then stepped by
// its owner. One step performs the first declared transition of the current state whose condition holds, or
// else runs the state's update work.
class FSM {
public:
    enum class ModeEnum : std::int32_t { Init = 0, Launched = 1 };

    FSM();
    virtual ~FSM();

    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    // Disposes every state of the root level in list order.
    virtual void Dispose();

    // Makes the root start state current without entering it; that happens in the first Update.
    virtual void Initialize();

    // One step; true iff it performed a transition. Throws std::logic_error when there is no current state
    // (not initialised, no start state chosen, or the last transition led to a state outside the machine).
    bool Update();

    // Raised after every step that performed a transition, once StateCurrent names the new state.
    StateChangeEvent& OnStateChange() noexcept { return _onStateChange; }

    State* StateCurrent() const noexcept { return _stateCurrent.get(); }
    ModeEnum Mode() const noexcept { return _mode; }

    FsmHelpers::StatesCollection& StatesCollection() noexcept { return _statesCollection; }
    const FsmHelpers::StatesCollection& StatesCollection() const noexcept { return _statesCollection; }

private:
    friend class FsmHelpers::StatesCollection;
    friend class FsmHelpers::TransitionsHelper;

    // Lets nested collections notice that their machine is gone.
    std::weak_ptr<void> LifetimeToken() const noexcept { return _lifetime; }

    // Transitions hold their targets, so states that lead to each other form cycles; the machine remembers
    // every state it gave a transition and cuts those cycles when it dies.
    void RememberTransitionSource(const std::shared_ptr<State>& state);

    std::shared_ptr<void> _lifetime;
    StateChangeEvent _onStateChange;
    std::shared_ptr<State> _stateCurrent;
    FsmHelpers::StatesCollection _statesCollection;
    ModeEnum _mode = ModeEnum::Init;
    bool _isFirstUpdate = true;
    std::vector<std::weak_ptr<State>> _transitionSources;
};

}  // namespace Brisko::Fsm

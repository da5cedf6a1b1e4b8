#pragma once

namespace Brisko::Fsm {

class FSM;

// An object that runs a state machine and shows it to development tools; none until the machine is built.
class IFsmContainer {
public:
    virtual ~IFsmContainer() = default;

    virtual FSM* Fsm() const = 0;
};

}  // namespace Brisko::Fsm

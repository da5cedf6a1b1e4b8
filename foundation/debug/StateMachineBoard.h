#pragma once

// Every running state machine of a world's live scenes, for development: per machine its owner (the
// object's path and the component's class), its current state and its last transition. Refresh takes
// in machines built since the last call and lets go of those whose owner is gone or inactive. With the
// log on, each machine it starts watching and each transition it sees is a log line:
//   state machine 'Level/Enemy (2)' HumanoidBehavior: State: Idle => State: Follow

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace engine {
class ObjectRegistry;
}  // namespace engine

namespace Brisko::Fsm {

class FsmWatch;

class StateMachineBoard {
public:
    struct Row {
        std::string owner;
        std::string stateCurrent;
        std::string transition;
    };

    StateMachineBoard(const engine::ObjectRegistry& registry, bool logTransitions);
    // Safe after the world's objects are gone: a watch whose owner died never reaches its machine.
    ~StateMachineBoard();
    StateMachineBoard(const StateMachineBoard&) = delete;
    StateMachineBoard& operator=(const StateMachineBoard&) = delete;

    // Between frames (or from the viewer's drawing), never inside a machine's step.
    void Refresh();
    // In hierarchy order, as of the last Refresh and the transitions since.
    std::vector<Row> Rows() const;
    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        engine::Ref<IFsmContainer> container;
        std::string owner;
        std::unique_ptr<FsmWatch> watch;
    };

    const engine::ObjectRegistry& registry;
    bool logTransitions;
    std::vector<Entry> entries;
};

}  // namespace Brisko::Fsm

/*
 * Keeps one watch per running state machine and turns the watches into rows of text. Refresh
 * rebuilds the entry list from the registry, moving known watches across and creating new ones;
 * between calls the watches follow their machines, and Rows only reads them. Every entry kept by
 * Refresh has a watch, which Rows and the destructor rely on.
 */
#include "foundation/debug/StateMachineBoard.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/FsmWatch.h"
#include "state-machines/Fsm/ShortClassName.h"

namespace Brisko::Fsm {

namespace {

std::string MachineOwnerText(IFsmContainer& container) {
    // The cast goes sideways from the interface to the component base; a container that is no
    // component has no object path and gets its class name alone.
    auto* component = dynamic_cast<engine::Component*>(&container);
    if (!component) return ShortClassName(typeid(container));
    return "'" + component->GetGameObject().Path() + "' " + ShortClassName(typeid(*component));
}

}  // namespace

StateMachineBoard::StateMachineBoard(const engine::ObjectRegistry& registry, bool logTransitions)
    : registry(registry), logTransitions(logTransitions) {}

StateMachineBoard::~StateMachineBoard() {
    for (Entry& entry : entries) {
        // The watched machine may no longer exist once its container is gone or has changed
        // machines, so the watch forgets it before being destroyed.
        if (!entry.container || entry.container->Fsm() != entry.watch->Fsm()) entry.watch->Forget();
    }
}

void StateMachineBoard::Refresh() {
    std::vector<Entry> kept;
    for (IFsmContainer* container : registry.FindObjectsOfType<IFsmContainer>()) {
        FSM* fsm = container->Fsm();
        if (!fsm) continue;
        auto known = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
            // Both must match: a container that has built a new machine gets a new watch. Entries
            // already moved out have a null watch.
            return entry.container.Get() == container && entry.watch && entry.watch->Fsm() == fsm;
        });
        if (known != entries.end()) {
            kept.push_back(std::move(*known));
            continue;
        }
        Entry entry{engine::Ref<IFsmContainer>(container), MachineOwnerText(*container), nullptr};
        std::string line = "state machine " + entry.owner + ": ";
        // The handler outlives this pass, so it captures its own copy of the line prefix.
        auto onTransition = logTransitions
                                ? FsmWatch::TransitionHandler([line](const std::string& transition) {
                                      engine::Log::Info(line + transition);
                                  })
                                : FsmWatch::TransitionHandler();
        entry.watch = std::make_unique<FsmWatch>(*fsm, std::move(onTransition));
        if (logTransitions) engine::Log::Info(line + "in " + entry.watch->StateCurrent());
        kept.push_back(std::move(entry));
    }
    // What is left is gone, inactive or running another machine now; only a live machine is told.
    for (Entry& entry : entries) {
        if (!entry.watch) continue;
        if (!entry.container || entry.container->Fsm() != entry.watch->Fsm()) entry.watch->Forget();
    }
    // Destroys the leftover watches, so it has to come after the loop that makes them forget dead
    // machines.
    entries = std::move(kept);
}

std::vector<StateMachineBoard::Row> StateMachineBoard::Rows() const {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) {
        rows.push_back({entry.owner, entry.watch->StateCurrent(), entry.watch->Transition()});
    }
    return rows;
}

}  // namespace Brisko::Fsm

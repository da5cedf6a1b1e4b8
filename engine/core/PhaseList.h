#pragma once

// The components taking part in one per-frame phase, in the order they joined. Leaving leaves a hole
// that the next run closes, so joins and leaves during a run are safe and cost O(1).

#include <cstddef>
#include <vector>

#include "engine/core/Phase.h"

namespace engine {

class Component;

class PhaseList {
public:
    PhaseList(Phase phase, std::size_t slot) : phase(phase), slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    // Calls the phase on every member that was in the list when the run began and is still in it; one
    // member's exception is logged and the run goes on with the next.
    void Run();

private:
    void CloseHoles();
    template <void (Component::*callback)()>
    void RunEach(const char* name);

    Phase phase;
    std::size_t slot;
    std::vector<Component*> members;
    std::size_t holes = 0;
};

}  // namespace engine

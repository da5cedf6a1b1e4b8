#pragma once

// Turns each step's set of overlapping trigger pairs into enter and exit events, once per begun and
// ended overlap, including overlaps that began and ended inside one step.

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class TriggerTracker {
public:
    // overlapping: pairs touching after the step; sweptThrough: pairs touched at some time during it.
    // Either may hold a pair twice and be in any order. Events are appended in pair order, so they are
    // the same run to run.
    void Update(const std::vector<ColliderPair>& overlapping, const std::vector<ColliderPair>& sweptThrough,
                std::vector<TriggerEvent>& events);
    // Drops the collider's overlaps without events, for a collider that no longer exists.
    void Forget(ColliderId collider);
    bool IsOverlapping(ColliderPair pair) const;

private:
    // Sorted, without duplicates.
    std::vector<ColliderPair> active;
    // The step's pairs, sorted; kept so that a step allocates nothing once they have grown.
    std::vector<ColliderPair> current;
    std::vector<ColliderPair> swept;
};

}  // namespace engine

#pragma once

// One begun or ended overlap between two colliders, at least one of which is a trigger.

#include <compare>

#include "engine/physics/ColliderId.h"

namespace engine {

enum class TriggerPhase { Enter, Exit };

// An unordered pair of colliders, stored with the smaller id first.
struct ColliderPair {
    ColliderId first;
    ColliderId second;

    static constexpr ColliderPair Of(ColliderId a, ColliderId b) { return a < b ? ColliderPair{a, b} : ColliderPair{b, a}; }
    constexpr bool Contains(ColliderId id) const { return first == id || second == id; }
    friend constexpr auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    // Each side is told about the other one.
    ColliderPair pair;
};

}  // namespace engine

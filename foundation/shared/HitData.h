#pragma once

// The outcome of one bullet or rocket impact, reported on the level event bus.

#include "engine/math/Vector3.h"

namespace Game::Scripts::Drone {

struct HitData {
    int NumberOfTargets = 0;
    int NumberOfKilled = 0;
    engine::Vector3 point;

    friend bool operator==(const HitData&, const HitData&) = default;
};

}  // namespace Game::Scripts::Drone

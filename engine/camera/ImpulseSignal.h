#pragma once

// What the impulses under way do to one listener at one moment: a position offset and a turn.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ImpulseSignal {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace engine

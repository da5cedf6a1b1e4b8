#pragma once

namespace engine {

// How a rotation tween reads its Euler angles.
enum class RotateMode {
    ShortestPath,    // to the orientation the angles describe, the short way round
    EulerBeyond360,  // through every Euler angle between start and end, so 0 -> 360 is a full turn
    AddLocal,        // the angles are a turn added in the target's own axes, so (0, 360, 0) spins once
};

}  // namespace engine

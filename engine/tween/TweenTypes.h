#pragma once

// How tweens loop and turn.

namespace engine {

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards, ...
    Incremental,  // from where the last loop ended, adding the same change again
};

// How a rotation tween reads its Euler angles.
enum class RotateMode {
    ShortestPath,    // to the orientation the angles describe, the short way round
    EulerBeyond360,  // through every Euler angle between start and end, so 0 -> 360 is a full turn
    AddLocal,        // the angles are a turn added in the target's own axes, so (0, 360, 0) spins once
};

}  // namespace engine

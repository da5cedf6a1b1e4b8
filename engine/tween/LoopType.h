#pragma once

namespace engine {

// How a looping tween starts its next loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards, ...
    Incremental,  // from where the last loop ended, adding the same change again
};

}  // namespace engine

#pragma once

// One finger on the screen during one frame. Positions are screen pixels from the bottom-left corner,
// y up, the same space the UI lays itself out in.

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Change of position since the previous frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

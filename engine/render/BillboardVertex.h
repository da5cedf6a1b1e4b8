#pragma once

// One corner of a particle's camera-facing square: where it is in the world, its colour, and which
// corner it is (each of x, y is -1 or 1), so the shader can round it off.

namespace engine {

struct BillboardVertex {
    float position[3];
    float color[4];
    float corner[2];
};

}  // namespace engine

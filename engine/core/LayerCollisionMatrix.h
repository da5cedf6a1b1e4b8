#pragma once

// Which pairs of the 32 object layers interact (contacts, trigger events and trigger sweeps); symmetric,
// all by default. The world's table holds the game's matrix; the physics world applies it.

#include <array>
#include <cstdint>

#include "engine/core/LayerMask.h"

namespace engine {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();

    // Throws std::out_of_range for a layer outside 0..31.
    void SetCollides(int layerA, int layerB, bool collides);
    bool Collides(int layerA, int layerB) const;
    // The layers that interact with layer, one bit each.
    LayerMask CollidesWith(int layer) const;

    friend bool operator==(const LayerCollisionMatrix&, const LayerCollisionMatrix&) = default;

private:
    std::array<std::uint32_t, LayerMask::kLayerCount> rows;
};

}  // namespace engine

#pragma once

// Whether a camera with this culling mask (one bit per layer) draws objects on the layer.

#include <cstdint>

namespace engine {

constexpr bool IsLayerVisible(std::uint32_t cullingMask, int layer) {
    return layer >= 0 && layer < 32 && ((cullingMask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

}  // namespace engine

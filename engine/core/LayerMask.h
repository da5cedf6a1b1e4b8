#pragma once

// A set of the 32 object layers: ray casts, overlap queries and camera culling select by it.

#include <cstdint>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    // Colliders on this layer are skipped by ray casts against the default layers.
    static constexpr int kIgnoreRaycastLayer = 2;

    std::uint32_t bits = 0;

    static constexpr LayerMask None() { return {0u}; }
    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask DefaultRaycastLayers() { return {~(1u << kIgnoreRaycastLayer)}; }
    // Layers outside 0..31 give the empty mask.
    static constexpr LayerMask FromLayer(int layer) { return {IsValidLayer(layer) ? 1u << layer : 0u}; }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (bits & (1u << layer)) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine

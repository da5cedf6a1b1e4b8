#pragma once

// The layers the trigger colliders in the world stand on, counted, so a step tells at once whether a
// body could meet any trigger and skips the trigger pass for it when it cannot.

#include <array>

#include "engine/core/LayerMask.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace engine::physics_detail {

class TriggerLayers {
public:
    // A trigger entering the world.
    void Add(ColliderRecord& record) {
        // The layer it is counted under: a layer change reaches the record before it leaves the world.
        record.triggerLayer = record.layer;
        if (perLayer[record.triggerLayer]++ == 0) {
            layers = layers | LayerMask::FromLayer(record.triggerLayer);
        }
    }

    // Nothing for a record that is not counted.
    void Remove(ColliderRecord& record) {
        if (record.triggerLayer < 0) {
            return;
        }
        if (--perLayer[record.triggerLayer] == 0) {
            layers = layers & ~LayerMask::FromLayer(record.triggerLayer);
        }
        record.triggerLayer = -1;
    }

    LayerMask Layers() const { return layers; }

private:
    std::array<int, LayerMask::kLayerCount> perLayer{};
    LayerMask layers;
};

}  // namespace engine::physics_detail

/*
 * Stores one 32-bit row per layer, where a set bit means that the two layers interact; writes go
 * to both rows of a pair, so a query needs to read only one.
 */
#include "engine/core/LayerCollisionMatrix.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

void RequireLayer(int layer, const char* where) {
    // A layer outside the range would index past the rows and make the shift undefined.
    if (!LayerMask::IsValidLayer(layer)) {
        throw std::out_of_range(std::string("LayerCollisionMatrix::") + where + ": layer " +
                                std::to_string(layer) + " is outside 0..31");
    }
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    rows.fill(0xFFFFFFFFu);
}

void LayerCollisionMatrix::SetCollides(int layerA, int layerB, bool collides) {
    RequireLayer(layerA, "SetCollides");
    RequireLayer(layerB, "SetCollides");
    if (collides) {
        rows[layerA] |= 1u << layerB;
        rows[layerB] |= 1u << layerA;
    } else {
        // For layers 3 and 5, this clears bit 5 of row 3 and the next line clears bit 3 of row 5.
        rows[layerA] &= ~(1u << layerB);
        rows[layerB] &= ~(1u << layerA);
    }
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
    RequireLayer(layerA, "Collides");
    RequireLayer(layerB, "Collides");
    return (rows[layerA] & (1u << layerB)) != 0;
}

LayerMask LayerCollisionMatrix::CollidesWith(int layer) const {
    RequireLayer(layer, "CollidesWith");
    return LayerMask{rows[layer]};
}

}  // namespace engine

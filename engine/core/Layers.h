#pragma once

// The world's table of object layers: 32 indexes, some named, and which pairs of them collide. Content
// fills in the game's names and matrix; a name that is not in the table is an error, since a silently
// wrong mask would hide objects from rays.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/LayerCollisionMatrix.h"

namespace engine {

class Layers {
public:
    static constexpr int count = 32;
    static constexpr int defaultLayer = 0;
    static constexpr int ignoreRaycastLayer = 2;
    static constexpr int uiLayer = 5;

    // Starts with "Default" 0, "IgnoreRaycast" 2 and "UI" 5.
    Layers();

    // Names an index; the index must be in range and the name not used by another index.
    void Define(int index, std::string name);
    int NameToLayer(std::string_view name) const;
    // The name of an index, empty when it has none.
    const std::string& LayerToName(int index) const;
    bool Has(std::string_view name) const;

    // Every pair collides until content says otherwise; the physics system follows this matrix.
    LayerCollisionMatrix& Collisions() { return collisions; }
    const LayerCollisionMatrix& Collisions() const { return collisions; }

    static void RequireIndex(int index, std::string_view where);

private:
    std::array<std::string, count> names;
    LayerCollisionMatrix collisions;
};

}  // namespace engine

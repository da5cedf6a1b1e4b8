#pragma once

// The small value types of the viewer: vertices, meshes, draw items, pixel rectangles, key bindings, debug
// panels and layer visibility.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

// One corner of a particle's camera-facing square: where it is in the world, its colour, and which
// corner it is (each of x, y is -1 or 1), so the shader can round it off.
struct BillboardVertex {
    float position[3];
    float color[4];
    float corner[2];
};

// A triangle mesh on the CPU, ready to upload: positions with their outward normals, and indices
// (three per triangle) into them.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// One primitive to draw this frame: its shape, where it is (its own space to the world) and how its
// surface looks.
struct DrawItem {
    PrimitiveShape shape = PrimitiveShape::Box;
    Matrix4x4 model = Matrix4x4::identity;
    Color albedo;
    // Added to the lit colour (its alpha plays no part); zero while the material's emission is off.
    Color emission = Color::clear;
};

// A rectangle of whole pixels from the bottom-left corner of a framebuffer, as OpenGL viewports take it.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One key of the viewer's key map: the key by the name the input records ("Space", "1", "Z", "F1"),
// what it does (shown in the help overlay), and optionally a UI element a finger holds while the key
// is down (a path under a canvas, as scripted input names elements).
struct KeyBinding {
    std::string key;
    std::string action;
    // Empty: the key is only recorded for the game to read.
    std::string holdElement;
};

// A development panel of the viewer, shown and hidden by its key (which the key map must bind, so the
// help overlay lists it): a titled table whose rows are asked for at each frame it is shown.
struct DebugPanel {
    std::string key;
    std::string title;
    std::vector<std::string> columns;
    std::function<std::vector<std::vector<std::string>>()> rows;
};

// Whether a camera with this culling mask (one bit per layer) draws objects on the layer.
constexpr bool IsLayerVisible(std::uint32_t cullingMask, int layer) {
    return layer >= 0 && layer < 32 && ((cullingMask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

}  // namespace engine

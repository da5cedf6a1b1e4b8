#pragma once

// What a camera sees of the scene this frame: every enabled renderer on an active object whose layer
// the culling mask includes, a model as one item per part (each with the material at its index), a
// skinned renderer deformed by its blend shapes. Renderers without a material draw light grey.

#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Services;

class SceneDrawList {
public:
    static constexpr Color defaultAlbedo{0.8f, 0.8f, 0.8f, 1.0f};

    static std::vector<DrawItem> Collect(const Services& services, std::uint32_t cullingMask);
};

}  // namespace engine

#pragma once

// A renderer's "materials" field: material files resolved when the content loads, so renderers naming
// one file share one Material.

#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/visual/Renderer.h"

namespace engine {

// The renderer's materials with their files; an empty path for one not loaded from a file.
std::vector<MaterialHandle> MaterialPathsOf(const Renderer& renderer);
// Throws std::invalid_argument for an entry that holds no material.
void SetMaterialPaths(Renderer& renderer, const std::vector<MaterialHandle>& materials);

}  // namespace engine

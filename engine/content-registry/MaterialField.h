#pragma once

// A renderer's "materials" field: content paths resolved through the world's MaterialLibrary, so
// renderers naming one file share one Material.

#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/visual/Renderer.h"

namespace engine {

// The paths of the renderer's materials; empty for one not loaded from a file.
std::vector<MaterialRef> MaterialPathsOf(const Renderer& renderer);
// Throws std::invalid_argument for a path that cannot be used, ContentError for a faulty file.
void SetMaterialPaths(Renderer& renderer, const std::vector<MaterialRef>& paths);

}  // namespace engine

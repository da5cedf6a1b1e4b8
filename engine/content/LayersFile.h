#pragma once

// The game's layer names are content: {"layers": [{"index": 8, "name": "Unit"}, ...]} names layers of the
// world's table beside the built-in ones.

#include <string_view>

#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"

namespace engine {

// Throws ContentError naming the file and entry for an unreadable file, a wrong shape, an index outside
// 0..31, an index named twice or a name given to two indexes.
Layers LoadLayers(const ContentRoot& root, std::string_view relativePath);

}  // namespace engine

#pragma once

// The game's layers are content: {"layers": [{"index": 8, "name": "Unit", "ignores": ["Effects"]}, ...]}
// names layers of the world's table beside the built-in ones and says which layer pairs never collide
// (every other pair does).

#include <string_view>

#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"

namespace engine {

// Throws ContentError naming the file and entry for an unreadable file, a wrong shape, an index outside
// 0..31, an index named twice, a name given to two indexes or an ignored layer that has no name.
Layers LoadLayers(const ContentRoot& root, std::string_view relativePath);

}  // namespace engine

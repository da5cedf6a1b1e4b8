#pragma once

// What a library hands a field for an asset path: the asset, or why the path cannot be used (a bad
// path, no such file). Faults inside the file itself throw ContentError naming that file.

#include <memory>
#include <string>

namespace engine {

template <class Asset>
struct AssetLookup {
    std::shared_ptr<Asset> asset;
    std::string problem;
};

}  // namespace engine

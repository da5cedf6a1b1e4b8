#pragma once

// What asset fields resolve against while content loads: a content path to the asset of the field's
// kind and class, or why it cannot be used (no such file, a file of another kind).

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/fields/AssetKind.h"

namespace engine {

struct AssetResolution {
    // Of the class asked for; null when there is a problem.
    std::shared_ptr<void> asset;
    std::string problem;
};

class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // `path` is a relative content path; `type` a pointer to the class the field holds (Material*, a data
    // asset's record type*).
    // Faults inside the named file itself throw ContentError naming that file.
    virtual AssetResolution Resolve(AssetKind kind, std::type_index type, std::string_view path) = 0;
};

}  // namespace engine

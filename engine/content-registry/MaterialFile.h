#pragma once

// A material file read into a fresh Material named by its path:
//   {"color": [r, g, b, a], "keywords": ["_EMISSION"], "colors": {"_EmissionColor": [r, g, b, a]}}

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Layers.h"
#include "engine/visual/Material.h"

namespace engine {

// Throws ContentError with every problem of the file, named as `file`.
std::shared_ptr<Material> ReadMaterialFile(const nlohmann::ordered_json& json, const std::string& name,
                                           const std::string& file, const Layers& layers);

}  // namespace engine

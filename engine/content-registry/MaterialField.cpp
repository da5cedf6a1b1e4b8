#include "engine/content-registry/MaterialField.h"

#include <stdexcept>
#include <string>

#include "engine/content-registry/MaterialLibrary.h"
#include "engine/core/Services.h"

namespace engine {

std::vector<MaterialRef> MaterialPathsOf(const Renderer& renderer) {
    const MaterialLibrary* library = renderer.GetServices().Find<MaterialLibrary>();
    std::vector<MaterialRef> paths;
    for (const std::shared_ptr<Material>& material : renderer.SharedMaterials()) {
        paths.push_back({library != nullptr && material ? library->PathOf(*material) : std::string()});
    }
    return paths;
}

void SetMaterialPaths(Renderer& renderer, const std::vector<MaterialRef>& paths) {
    MaterialLibrary* library = renderer.GetServices().Find<MaterialLibrary>();
    if (library == nullptr && !paths.empty()) {
        throw std::invalid_argument("this world provides no material library to load materials from");
    }
    std::vector<std::shared_ptr<Material>> materials;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i].IsSet()) {
            throw std::invalid_argument("entry " + std::to_string(i) + " names no material file");
        }
        AssetLookup<Material> found = library->Find(paths[i].path);
        if (!found.problem.empty()) {
            throw std::invalid_argument("entry " + std::to_string(i) + ": " + found.problem);
        }
        materials.push_back(std::move(found.asset));
    }
    renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace engine

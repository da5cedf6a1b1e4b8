/*
 * Translates between a renderer's shared materials and the handles of its "materials" field.
 * Reading asks the world's MaterialLibrary for paths; writing needs no library, since the handles
 * already carry their materials.
 */
#include "engine/content-registry/MaterialField.h"

#include <stdexcept>
#include <string>

#include "engine/content-registry/MaterialLibrary.h"
#include "engine/core/Services.h"

namespace engine {

std::vector<MaterialHandle> MaterialPathsOf(const Renderer& renderer) {
    const MaterialLibrary* library = renderer.GetServices().Find<MaterialLibrary>();
    std::vector<MaterialHandle> handles;
    // A slot without a known path still gets a handle, so handle i stays matched to material slot
    // i.
    for (const std::shared_ptr<Material>& material : renderer.SharedMaterials()) {
        handles.push_back(
            {library != nullptr && material ? library->PathOf(*material) : std::string(), material});
    }
    return handles;
}

// Collects the whole list before touching the renderer, so a bad entry leaves the old materials in
// place. Entries count from 0: if only the second is unset, the message names entry 1.
void SetMaterialPaths(Renderer& renderer, const std::vector<MaterialHandle>& handles) {
    std::vector<std::shared_ptr<Material>> materials;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (!handles[i].IsSet()) {
            throw std::invalid_argument("entry " + std::to_string(i) + " names no material file");
        }
        materials.push_back(handles[i].asset);
    }
    renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace engine

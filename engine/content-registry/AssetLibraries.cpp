/*
 * Builds the asset libraries of one world, then connects them to the template library's catalogue
 * and to the services. Most catalogue entries ask a library for the path and repack its answer;
 * particle effects are loaded as templates instead. The entries capture this object or the
 * template library by reference, so both must stay in place while the catalogue is used.
 */
#include "engine/content-registry/AssetLibraries.h"

#include <typeindex>

#include "engine/core/Services.h"
#include "engine/visual/ParticleSystem.h"

namespace engine {
namespace {

// The catalogue's result holds assets without const, so the cast drops it; the pointer still
// shares ownership with the library's cache. A problem text is passed on unchanged.
template <class Asset>
AssetResolution Resolved(AssetLookup<Asset> found) {
    return {std::const_pointer_cast<std::remove_const_t<Asset>>(std::move(found.asset)),
            std::move(found.problem)};
}

}  // namespace

// All five libraries get the same content root and layers. The data asset library also takes the
// catalogue itself, which is why it has no entry added below.
AssetLibraries::AssetLibraries(TemplateLibrary& templates)
    : materials(templates.Root(), templates.GetServices().GetLayers()),
      sprites(templates.Root(), templates.GetServices().GetLayers()),
      controllers(templates.Root(), templates.GetServices().GetLayers()),
      renderTextures(templates.Root(), templates.GetServices().GetLayers()),
      dataAssets(templates.Root(), templates.GetServices().GetLayers(), templates.Assets()) {
    AssetCatalog& catalog = templates.Assets();
    catalog.Add(AssetKind::Material, std::type_index(typeid(Material*)),
                [this](std::type_index, std::string_view path) { return Resolved(materials.Find(path)); });
    catalog.Add(AssetKind::Sprite, std::type_index(typeid(Sprite*)),
                [this](std::type_index, std::string_view path) { return Resolved(sprites.Find(path)); });
    catalog.Add(AssetKind::AnimatorController, std::type_index(typeid(AnimatorController*)),
                [this](std::type_index, std::string_view path) { return Resolved(controllers.Find(path)); });
    catalog.Add(
        AssetKind::RenderTexture, std::type_index(typeid(RenderTexture*)),
        [this](std::type_index, std::string_view path) { return Resolved(renderTextures.Find(path)); });
    catalog.Add(AssetKind::ParticleEffect, std::type_index(typeid(IObjectFactory*)),
                [&templates](std::type_index, std::string_view path) -> AssetResolution {
                    TemplateLookup found = templates.LoadForField(path);
                    // Checked before the component test, so a path that cannot be loaded reports
                    // its own problem and not a lacking ParticleSystem.
                    if (!found.problem.empty()) return {nullptr, std::move(found.problem)};
                    // A template that names itself as its own effect is still being read: it is let through.
                    if (templates.RootHasComponent(path, typeid(ParticleSystem)) == false) {
                        return {nullptr, "\"" + std::string(path) +
                                             "\" is a template without a ParticleSystem on its root object, "
                                             "expected a particle effect"};
                    }
                    return {std::const_pointer_cast<IObjectFactory>(std::move(found.factory)), {}};
                });

    Services& services = templates.GetServices();
    services.Provide(materials);
    services.Provide(sprites);
    services.Provide(controllers);
    services.Provide(renderTextures);
    services.Provide(dataAssets);
}

}  // namespace engine

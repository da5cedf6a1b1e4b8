/*
 * Flattens the scene's renderers into a list of primitives with world matrices and colours. Each
 * renderer that passes the enabled and layer tests gets one base matrix, which is then used as it
 * is for a plain shape or combined with each part's own placement for a model.
 */
#include "engine/render/SceneDrawList.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/render/RenderTypes.h"
#include "engine/visual/Material.h"
#include "engine/visual/Model.h"
#include "engine/visual/Renderer.h"
#include "engine/visual/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// The blend shapes deform in the shape's own space, before the object's transform.
Matrix4x4 ShapeToWorld(const Renderer& renderer) {
    const Matrix4x4& objectToWorld = renderer.GetTransform().LocalToWorldMatrix();
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned || skinned->BlendShapeCount() == 0) return objectToWorld;
    // The rightmost matrix acts first: scale, then offset, then the object's transform. With a
    // scale of 2 and an offset of 1, a local x of 0.5 becomes 2 before the object moves it.
    return objectToWorld * Matrix4x4::Translate(skinned->BlendedOffset()) *
           Matrix4x4::Scale(skinned->BlendedScale());
}

DrawItem Item(PrimitiveShape shape, const Matrix4x4& model, const std::shared_ptr<Material>& material) {
    // The defaults stand when the material is null, so a missing one needs no check by the caller.
    DrawItem item{shape, model, SceneDrawList::defaultAlbedo, Color::clear};
    if (material) {
        item.albedo = material->MainColor();
        item.emission = material->Emission();
    }
    return item;
}

}  // namespace

std::vector<DrawItem> SceneDrawList::Collect(const Services& services, std::uint32_t cullingMask) {
    std::vector<DrawItem> items;
    for (const Renderer* renderer : services.FindObjectsOfType<Renderer>()) {
        if (!renderer->Enabled() || !IsLayerVisible(cullingMask, renderer->GetGameObject().Layer())) continue;
        const Matrix4x4 shapeToWorld = ShapeToWorld(*renderer);
        // A model takes precedence: the renderer's own shape and shared material count only
        // without one.
        if (const auto& model = renderer->GetModel()) {
            for (const ModelPart& part : model->Parts()) {
                items.push_back(Item(part.shape,
                                     shapeToWorld * Matrix4x4::TRS(part.position, part.rotation, part.scale),
                                     renderer->MaterialForPart(part.materialIndex)));
            }
        } else {
            items.push_back(Item(renderer->Shape(), shapeToWorld, renderer->SharedMaterial()));
        }
    }
    return items;
}

}  // namespace engine

/*
 * Keeps a renderer's shape and model in step and picks the materials and bounds it is drawn with.
 * SetShape and SetModel each update both fields, so a held model always goes with the shape Model.
 * WorldBounds builds on LocalBounds, which prefers the model.
 */
#include "engine/visual/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/visual/TransformedBounds.h"

namespace engine {

void Renderer::SetShape(PrimitiveShape primitive) {
    if (primitive == PrimitiveShape::Model) {
        throw std::invalid_argument("Renderer on '" + GetGameObject().Path() +
                                    "': set a model with SetModel");
    }
    shape = primitive;
    model.reset();
}

void Renderer::SetModel(std::shared_ptr<const Model> shapeModel) {
    // Checked before either field changes, so a failed call leaves the previous shape and model in
    // place.
    if (!shapeModel)
        throw std::invalid_argument("Renderer on '" + GetGameObject().Path() + "': the model is null");
    model = std::move(shapeModel);
    shape = PrimitiveShape::Model;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // A null argument leaves a list of one null entry, not an empty list.
    materials = {std::move(material)};
}

std::shared_ptr<Material> Renderer::MaterialForPart(std::size_t materialIndex) const {
    if (materials.empty()) return nullptr;
    // With two materials, index 5 gives materials[1]. The empty check above keeps size() - 1 from
    // wrapping around.
    return materials[std::min(materialIndex, materials.size() - 1)];
}

Bounds Renderer::LocalBounds() const {
    return model ? model->LocalBounds() : PrimitiveBounds(shape);
}

Bounds Renderer::WorldBounds() const {
    return TransformedBounds(LocalBounds(), GetTransform().LocalToWorldMatrix());
}

void Renderer::DescribeFields(FieldTable<Renderer>& table) {
    table.Property("shape", &Renderer::Shape, &Renderer::SetShape);
}

}  // namespace engine

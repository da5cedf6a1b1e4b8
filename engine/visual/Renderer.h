#pragma once

// What makes an object visible: a primitive shape or a model, and the materials it is drawn with.
// The viewer draws every enabled renderer on an active object; its world bounds serve culling.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/visual/Material.h"
#include "engine/visual/Model.h"
#include "engine/visual/PrimitiveShape.h"

namespace engine {

class Renderer : public Component {
public:
    // "shape"; the materials are asset fields, which content adds where the libraries live.
    static void DescribeFields(FieldTable<Renderer>& table);

    PrimitiveShape Shape() const { return shape; }
    // A primitive; Model is set through SetModel.
    void SetShape(PrimitiveShape primitive);
    const std::shared_ptr<const Model>& GetModel() const { return model; }
    void SetModel(std::shared_ptr<const Model> shapeModel);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> newMaterials) {
        materials = std::move(newMaterials);
    }
    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the whole list by this one material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The material a model part with this index uses: the last one when the list is shorter; null if empty.
    std::shared_ptr<Material> MaterialForPart(std::size_t materialIndex) const;

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

protected:
    explicit Renderer(PrimitiveShape shape) : shape(shape) {}

private:
    PrimitiveShape shape;
    std::shared_ptr<const Model> model;
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace engine

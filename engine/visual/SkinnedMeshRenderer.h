#pragma once

// A renderer whose shape morphs by blend-shape weights, each 0..100 (values outside are clamped).

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/fields/FieldTableFwd.h"
#include "engine/visual/Renderer.h"
#include "engine/visual/VisualTypes.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static void DescribeFields(FieldTable<SkinnedMeshRenderer>& table);

    explicit SkinnedMeshRenderer(PrimitiveShape shape = PrimitiveShape::Box,
                                 std::vector<BlendShape> blendShapes = {});

    // Replaces the blend shapes; every weight starts at 0.
    void SetBlendShapes(std::vector<BlendShape> blendShapes);
    std::size_t BlendShapeCount() const { return shapes.size(); }
    const BlendShape& GetBlendShape(std::size_t index) const;
    std::optional<std::size_t> BlendShapeIndex(std::string_view name) const;

    // An index past the last blend shape throws std::out_of_range naming the object.
    void SetBlendShapeWeight(std::size_t index, float weight);
    float GetBlendShapeWeight(std::size_t index) const;

    // The deformation of all weights together, applied in the shape's own space when drawing.
    Vector3 BlendedScale() const;
    Vector3 BlendedOffset() const;

private:
    void RequireIndex(std::size_t index, const char* operation) const;

    std::vector<BlendShape> shapes;
    std::vector<float> weights;
};

}  // namespace engine

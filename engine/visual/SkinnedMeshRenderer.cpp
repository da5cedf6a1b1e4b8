/*
 * Stores blend shapes with a parallel list of weights and folds them into one scale and one
 * offset. SetBlendShapes is the only place where either list changes length, so the two stay
 * equally long, and the blending loops index both without checks. Access by index from outside
 * goes through RequireIndex first. The field table reads and writes through the same public
 * methods, so loaded content gets the same checks and clamping.
 */
#include "engine/visual/SkinnedMeshRenderer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(PrimitiveShape shape, std::vector<BlendShape> blendShapes)
    : Renderer(shape) {
    SetBlendShapes(std::move(blendShapes));
}

void SkinnedMeshRenderer::SetBlendShapes(std::vector<BlendShape> blendShapes) {
    shapes = std::move(blendShapes);
    // Old weights are dropped even when a new shape has the same name or index as an old one.
    weights.assign(shapes.size(), 0.0f);
}

// An index equal to the count already fails. The operation is the calling method's name, used only
// in the message.
void SkinnedMeshRenderer::RequireIndex(std::size_t index, const char* operation) const {
    if (index < shapes.size()) return;
    throw std::out_of_range(std::string("SkinnedMeshRenderer::") + operation + " on '" +
                            GetGameObject().Path() + "': blend shape " + std::to_string(index) +
                            " does not exist (it has " + std::to_string(shapes.size()) + ")");
}

const BlendShape& SkinnedMeshRenderer::GetBlendShape(std::size_t index) const {
    RequireIndex(index, "GetBlendShape");
    return shapes[index];
}

std::optional<std::size_t> SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The comparison is exact, and among shapes with the same name the lowest index wins.
        if (shapes[i].name == name) return i;
    }
    return std::nullopt;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::size_t index, float weight) {
    RequireIndex(index, "SetBlendShapeWeight");
    weights[index] = Mathf::Clamp(weight, 0.0f, 100.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::size_t index) const {
    RequireIndex(index, "GetBlendShapeWeight");
    return weights[index];
}

Vector3 SkinnedMeshRenderer::BlendedScale() const {
    Vector3 scale = Vector3::one;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Each shape's scale is faded in from one by its weight, and the results are multiplied
        // per axis. A full scale of 2 at weight 50 gives 1.5, and two such shapes give 2.25.
        scale = Vector3::Scale(
            scale, Vector3::LerpUnclamped(Vector3::one, shapes[i].fullScale, weights[i] / 100.0f));
    }
    return scale;
}

Vector3 SkinnedMeshRenderer::BlendedOffset() const {
    Vector3 offset;
    // Offsets add up instead: a full offset of 4 at weight 25 contributes 1.
    for (std::size_t i = 0; i < shapes.size(); ++i) offset += shapes[i].fullOffset * (weights[i] / 100.0f);
    return offset;
}

void SkinnedMeshRenderer::DescribeFields(FieldTable<SkinnedMeshRenderer>& table) {
    // Setting the blend shapes resets their weights, so the shapes come first.
    table.Inherit<Renderer>()
        .Property(
            "blendShapes",
            [](const SkinnedMeshRenderer& renderer) {
                std::vector<BlendShape> shapes;
                for (std::size_t i = 0; i < renderer.BlendShapeCount(); ++i)
                    shapes.push_back(renderer.GetBlendShape(i));
                return shapes;
            },
            &SkinnedMeshRenderer::SetBlendShapes)
        .Property(
            "blendShapeWeights",
            [](const SkinnedMeshRenderer& renderer) {
                std::vector<float> weights;
                for (std::size_t i = 0; i < renderer.BlendShapeCount(); ++i) {
                    weights.push_back(renderer.GetBlendShapeWeight(i));
                }
                return weights;
            },
            [](SkinnedMeshRenderer& renderer, const std::vector<float>& weights) {
                // A list longer than the blend shapes throws at the first extra entry, after the
                // earlier weights were set. A shorter list leaves the remaining weights as they
                // were.
                for (std::size_t i = 0; i < weights.size(); ++i) renderer.SetBlendShapeWeight(i, weights[i]);
            });
}

}  // namespace engine

/*
 * Registers five component classes, each under its content name and with a lambda that fills its
 * field table. Most properties pair a getter and a setter of the class itself. Blend shapes and
 * their weights are read from the renderer one index at a time, so free functions here gather them
 * into whole vectors, and SetWeights spreads a vector back over the indices. Materials go through
 * MaterialPathsOf and SetMaterialPaths, which the two renderers share.
 */
#include "engine/content-registry/VisualComponents.h"

#include <vector>

#include "engine/content-registry/MaterialField.h"
#include "engine/content-registry/VisualContentNames.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/PostProcessVolume.h"
#include "engine/visual/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// Copies the shapes in index order, so the field table has one whole list to read; a renderer
// without blend shapes gives an empty vector.
std::vector<BlendShape> BlendShapesOf(const SkinnedMeshRenderer& renderer) {
    std::vector<BlendShape> shapes;
    for (std::size_t i = 0; i < renderer.BlendShapeCount(); ++i) {
        shapes.push_back(renderer.GetBlendShape(i));
    }
    return shapes;
}

// Entry i is the weight of blend shape i, because the loop is bounded by the shape count.
// SetWeights writes back with the same pairing.
std::vector<float> WeightsOf(const SkinnedMeshRenderer& renderer) {
    std::vector<float> weights;
    for (std::size_t i = 0; i < renderer.BlendShapeCount(); ++i) {
        weights.push_back(renderer.GetBlendShapeWeight(i));
    }
    return weights;
}

// Applies weights by position and loops over the given list, not over the renderer's shapes: with
// three shapes and the list {0.5, 1}, shapes 0 and 1 are set and shape 2 is not touched.
void SetWeights(SkinnedMeshRenderer& renderer, const std::vector<float>& weights) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        renderer.SetBlendShapeWeight(i, weights[i]);
    }
}

}  // namespace

// Call it once per registry: a second call throws std::logic_error at MeshRenderer, whose name is
// already taken by then.
void RegisterVisualComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer", [](FieldTable<MeshRenderer>& table) {
        table.Property("shape", &Renderer::Shape, &Renderer::SetShape)
            .Property("materials", &MaterialPathsOf, &SetMaterialPaths);
    });
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", [](FieldTable<SkinnedMeshRenderer>& table) {
        // Setting the blend shapes resets their weights, so content lists the shapes first.
        table.Property("shape", &Renderer::Shape, &Renderer::SetShape)
            .Property("materials", &MaterialPathsOf, &SetMaterialPaths)
            .Property("blendShapes", &BlendShapesOf, &SkinnedMeshRenderer::SetBlendShapes)
            .Property("blendShapeWeights", &WeightsOf, &SetWeights);
    });
    registry.Register<Light>("Light", [](FieldTable<Light>& table) {
        table.Property("type", &Light::Type, &Light::SetType)
            .Property("color", &Light::GetColor, &Light::SetColor)
            .Property("intensity", &Light::Intensity, &Light::SetIntensity)
            .Property("range", &Light::Range, &Light::SetRange);
    });
    // Each entry goes through a setter rather than a raw member, so values from content take the
    // same path as values set in code.
    registry.Register<ParticleSystem>("ParticleSystem", [](FieldTable<ParticleSystem>& table) {
        table.Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
            .Property("loop", &ParticleSystem::Loop, &ParticleSystem::SetLoop)
            .Property("playOnAwake", &ParticleSystem::PlayOnAwake, &ParticleSystem::SetPlayOnAwake)
            .Property("useUnscaledTime", &ParticleSystem::UseUnscaledTime,
                      &ParticleSystem::SetUseUnscaledTime)
            .Property("startColor", &ParticleSystem::StartColor, &ParticleSystem::SetStartColor)
            .Property("startLifetime", &ParticleSystem::StartLifetime, &ParticleSystem::SetStartLifetime)
            .Property("startSpeed", &ParticleSystem::StartSpeed, &ParticleSystem::SetStartSpeed)
            .Property("startSize", &ParticleSystem::StartSize, &ParticleSystem::SetStartSize)
            .Property("rateOverTime", &ParticleSystem::RateOverTime, &ParticleSystem::SetRateOverTime)
            .Property("burstCount", &ParticleSystem::BurstCount, &ParticleSystem::SetBurstCount)
            .Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
            .Property("stopAction", &ParticleSystem::StopAction, &ParticleSystem::SetStopAction);
    });
    registry.Register<PostProcessVolume>("PostProcessVolume", [](FieldTable<PostProcessVolume>& table) {
        table.Property("weight", &PostProcessVolume::Weight, &PostProcessVolume::SetWeight)
            .Property("priority", &PostProcessVolume::Priority, &PostProcessVolume::SetPriority)
            .Property("grade", &PostProcessVolume::Grade, &PostProcessVolume::SetGrade);
    });
}

}  // namespace engine

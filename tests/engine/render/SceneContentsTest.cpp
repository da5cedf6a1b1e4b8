/*
 * Checks what is gathered from a world before drawing: mesh draw items, particle squares and the
 * light used for shading. Each test puts a few objects into a fresh world and reads the collected
 * values directly, so no OpenGL context is needed. Layer masks are given per call, which lets one
 * scene be collected several times with different results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBillboards.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneLight.h"
#include "engine/scene/World.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "engine/visual/VisualTypes.h"

namespace engine::testing {
namespace {

// What the renderer picks out of a scene, without drawing it.
class SceneContentsTest : public ::testing::Test {
protected:
    GameObject& Object(std::string name, Vector3 position = Vector3::zero) {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }
    // Each call makes its own material, so changing it through one renderer does not affect
    // another. The word template is needed because T is a template parameter of this method.
    template <class T = MeshRenderer>
    T& Drawn(std::string name, Color color, Vector3 position = Vector3::zero) {
        T& renderer = Object(std::move(name), position).template AddComponent<T>();
        renderer.SetSharedMaterial(std::make_shared<Material>("paint", color));
        return renderer;
    }
    // The default mask has all 32 bits set and so includes every layer.
    std::vector<DrawItem> Collect(std::uint32_t mask = 0xFFFFFFFFu) {
        return SceneDrawList::Collect(world.GetServices(), mask);
    }

    World world;
};

TEST_F(SceneContentsTest, DrawsOnlyEnabledRenderersOnActiveObjectsOfVisibleLayers) {
    Drawn("Shown", Color::red);
    Drawn("Disabled", Color::green).SetEnabled(false);
    Drawn("Inactive", Color::blue).GetGameObject().SetActive(false);
    Drawn("Culled", Color::yellow).GetGameObject().SetLayer(8);

    // Clears bit 8 only, which hides the object put on layer 8 and keeps the others.
    const std::vector<DrawItem> items = Collect(~(1u << 8));

    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].albedo, Color::red);
    // The two are "Shown" and "Culled"; the disabled renderer and the inactive object stay out
    // whatever the mask.
    EXPECT_EQ(Collect().size(), 2u) << "the culled layer comes back with a full mask";
}

TEST_F(SceneContentsTest, DrawsAModelAsItsPartsWithTheirMaterials) {
    // Each part gives its shape, position, rotation, scale and, last, the index of its material in
    // the renderer's list: the box uses 0 and the sphere 1.
    auto model = std::make_shared<const Model>(
        "Drone",
        std::vector<ModelPart>{{PrimitiveShape::Box, {0, 1, 0}, Quaternion::identity, {2, 1, 1}, 0},
                               {PrimitiveShape::Sphere, {0, 0, 3}, Quaternion::identity, Vector3::one, 1}});
    MeshRenderer& renderer = Drawn("Drone", Color::white, {10, 0, 0});
    renderer.SetModel(model);
    // Replaces the single white material set by Drawn, so neither item may come out white.
    renderer.SetSharedMaterials(
        {std::make_shared<Material>("body", Color::gray), std::make_shared<Material>("eye", Color::red)});

    const std::vector<DrawItem> items = Collect();

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].shape, PrimitiveShape::Box);
    // The x of 0.5 is scaled by 2 to 1, the part's offset makes it (1, 1, 0) and the object's
    // position makes it (11, 1, 0). Applying the scale last would give other numbers.
    EXPECT_EQ(items[0].model.MultiplyPoint3x4({0.5f, 0, 0}), Vector3(11, 1, 0))
        << "part scale, then part and object moves";
    EXPECT_EQ(items[0].albedo, Color::gray);
    EXPECT_EQ(items[1].shape, PrimitiveShape::Sphere);
    EXPECT_EQ(items[1].model.GetPosition(), Vector3(10, 0, 3));
    EXPECT_EQ(items[1].albedo, Color::red);
}

TEST_F(SceneContentsTest, AddsEmissionOnlyWhileTheKeywordIsOn) {
    MeshRenderer& lamp = Drawn("Lamp", Color::black);
    // Setting the colour alone must not make the lamp glow; the first check sees clear although
    // the colour is already stored.
    lamp.SharedMaterial()->SetColor(Material::emissionColorProperty, Color(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(Collect()[0].emission, Color::clear);

    lamp.SharedMaterial()->EnableKeyword(Material::emissionKeyword);
    EXPECT_EQ(Collect()[0].emission, Color(1.0f, 0.5f, 0.0f));
}

TEST_F(SceneContentsTest, DrawsARendererWithoutMaterialInTheDefaultGrey) {
    // Added directly because Drawn would assign a material.
    Object("Bare").AddComponent<MeshRenderer>(PrimitiveShape::Cylinder);
    ASSERT_EQ(Collect().size(), 1u);
    EXPECT_EQ(Collect()[0].albedo, SceneDrawList::defaultAlbedo);
    EXPECT_EQ(Collect()[0].shape, PrimitiveShape::Cylinder);
}

TEST_F(SceneContentsTest, DeformsASkinnedShapeByItsBlendShapes) {
    auto& gauge = Drawn<SkinnedMeshRenderer>("Gauge", Color::green, {0, 5, 0});
    // The shape holds the scale and the offset that apply at full weight, and weights run to 100.
    // At 50 the height factor is halfway from 1 to 3, so 2, and the offset is 0.5; the point at
    // 0.5 ends at 5 + 0.5 + 1 = 6.5.
    gauge.SetBlendShapes({{"Fill", {1, 3, 1}, {0, 1, 0}}});
    gauge.SetBlendShapeWeight(0, 50.0f);

    EXPECT_EQ(Collect()[0].model.MultiplyPoint3x4({0, 0.5f, 0}), Vector3(0, 5.0f + 0.5f + 1.0f, 0))
        << "half weight: offset 0.5, height scaled by 2";
}

TEST_F(SceneContentsTest, BuildsFadingCameraFacingSquaresForLiveParticles) {
    GameObject& effect = Object("Smoke", {0, 2, 0});
    ParticleSystem& smoke = effect.AddComponent<ParticleSystem>();
    // With no steady rate the burst is the only source, which fixes the count at three; zero speed
    // keeps the particles from flying off.
    smoke.SetRateOverTime(0.0f);
    smoke.SetBurstCount(3);
    smoke.SetStartSpeed(0.0f);
    smoke.SetStartSize(2.0f);
    smoke.SetStartColor(Color(1, 1, 1, 0.8f));
    // The second step gives the particles some age, which the fading check below needs.
    world.Step(2);
    ASSERT_EQ(smoke.Particles().size(), 3u);

    const auto vertices =
        ParticleBillboards::Build(world.GetServices(), 0xFFFFFFFFu, Vector3::right, Vector3::up);

    ASSERT_EQ(vertices.size(), 3u * ParticleBillboards::verticesPerParticle);
    const Particle& first = smoke.Particles()[0];
    // A size of 2 reaches 1 each way from the centre. With the given right and up axes, the first
    // vertex is the lower left corner.
    EXPECT_FLOAT_EQ(vertices[0].position[0], first.position.x - 1.0f) << "half the size to the left";
    EXPECT_FLOAT_EQ(vertices[0].position[1], first.position.y - 1.0f);
    EXPECT_LT(vertices[0].color[3], 0.8f) << "fades with age";
    // Moving the object to layer 3 and clearing that bit must drop all its particles, though they
    // are still alive.
    effect.SetLayer(3);
    EXPECT_TRUE(
        ParticleBillboards::Build(world.GetServices(), ~(1u << 3), Vector3::right, Vector3::up).empty());
}

TEST_F(SceneContentsTest, ShadesWithTheFirstEnabledDirectionalLightElseTheFallbackSun) {
    EXPECT_EQ(SceneLight::Find(world.GetServices()).direction, SceneLight::Fallback().direction);

    Object("Lamp").AddComponent<Light>(LightType::Point);
    // Made like the sun below, so only the enabled flag can rule it out.
    Light& off = Object("Off").AddComponent<Light>();
    off.SetEnabled(false);
    EXPECT_EQ(SceneLight::Find(world.GetServices()).direction, SceneLight::Fallback().direction)
        << "point and disabled lights do not count";

    GameObject& sunObject = Object("Sun");
    // Light shines along the object's forward axis, and a turn of 90 degrees about x points that
    // axis straight down.
    sunObject.GetTransform().SetEulerAngles({90, 0, 0});
    Light& sun = sunObject.AddComponent<Light>();
    sun.SetColor(Color(1, 0.5f, 0.5f));
    sun.SetIntensity(2.0f);
    const SceneLight light = SceneLight::Find(world.GetServices());
    EXPECT_EQ(light.direction, Vector3::down);
    // Intensity multiplies all four components, alpha included: (1, 0.5, 0.5, 1) times 2. The
    // result is not clamped to 1.
    EXPECT_EQ(light.color, Color(2, 1, 1, 2));
}

}  // namespace
}  // namespace engine::testing

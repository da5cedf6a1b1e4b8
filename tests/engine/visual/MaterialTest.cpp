/*
 * Checks that a material is shared state: renderers hold the same Material through shared
 * pointers, so a change made through one is seen through the others. Further tests cover how a
 * renderer's material list is replaced and what a bare Material reports for colours and keywords.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "tests/engine/visual/VisualFixture.h"

namespace engine {
namespace {

using testing::VisualFixture;

class SharedMaterialTest : public VisualFixture {
protected:
    std::shared_ptr<Material> soldiers = std::make_shared<Material>("Soldier", Color::green);
};

TEST_F(SharedMaterialTest, AKeywordAndColourSetThroughOneHolderAreSeenByEveryRenderer) {
    auto& body = Object("Body").AddComponent<MeshRenderer>(PrimitiveShape::Capsule);
    auto& gauge = Object("Gauge").AddComponent<SkinnedMeshRenderer>();
    body.SetSharedMaterial(soldiers);
    gauge.SetSharedMaterials({std::make_shared<Material>("Other"), soldiers});

    // Set by id here and read by name below, so both ways must lead to the same property.
    static const int emissionColor = Material::PropertyToId("_EmissionColor");
    body.SharedMaterial()->EnableKeyword("_EMISSION");
    body.SharedMaterial()->SetColor(emissionColor, Color(0.5f, 1.0f, 0.5f) * 6.0f);

    const Material& seen = *gauge.SharedMaterials()[1];
    EXPECT_TRUE(seen.IsKeywordEnabled("_EMISSION"));
    // The factor also scales alpha: (0.5, 1, 0.5, 1) times 6 is (3, 6, 3, 6).
    EXPECT_EQ(seen.GetColor("_EmissionColor"), Color(3.0f, 6.0f, 3.0f, 6.0f));
    EXPECT_EQ(seen.Emission(), Color(3.0f, 6.0f, 3.0f, 6.0f));

    // Changed through the fixture's own pointer this time, and seen through the renderer.
    soldiers->DisableKeyword("_EMISSION");
    EXPECT_FALSE(body.SharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(body.SharedMaterial()->Emission(), Color::clear) << "no glow without the keyword";
    EXPECT_EQ(body.SharedMaterial()->MainColor(), Color::green);
}

TEST_F(SharedMaterialTest, OneMaterialReplacesTheWholeList) {
    auto& gun = Object("Gun").AddComponent<MeshRenderer>();
    gun.SetSharedMaterials({std::make_shared<Material>("Barrel"), std::make_shared<Material>("Stock")});
    gun.SetSharedMaterial(soldiers);
    // Asserted first, since the list held two entries before and the checks below rely on there
    // being one.
    ASSERT_EQ(gun.SharedMaterials().size(), 1u);
    EXPECT_EQ(gun.SharedMaterial(), soldiers);
    // Index 3 is past the single entry, so the lookup falls back to entry 0.
    EXPECT_EQ(gun.MaterialForPart(3), soldiers) << "parts past the list take the last material";
}

TEST(MaterialProperties, AnUnsetColourIsClearAndKeywordsListSorted) {
    Material material("Ground");
    EXPECT_FALSE(material.HasColor("_EmissionColor"));
    // Clear can also be a colour somebody set; HasColor is what tells the two apart.
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::clear);
    material.EnableKeyword("_NORMALMAP");
    material.EnableKeyword("_EMISSION");
    material.EnableKeyword("_EMISSION");
    // Enabled in the opposite order and one of them twice, yet each is listed once and sorted by
    // name.
    EXPECT_THAT(material.EnabledKeywords(), ::testing::ElementsAre("_EMISSION", "_NORMALMAP"));
}

}  // namespace
}  // namespace engine

/*
 * Checks that asset paths in content files become loaded assets in component fields, and that a
 * path of the wrong kind is reported where it stands. The probe component and the two small data
 * asset types exist to give the reader such fields. Loading a template resolves its paths;
 * building it hands the results to the new components. The first test follows that to the end,
 * while the second stops at the error thrown by the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/visual/Material.h"
#include "engine/visual/ParticleSystem.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

struct Look {
    Color tint;
    MaterialHandle material;
    // A handle to its own type lets one file lead to another, and so also back to itself, which
    // the cyclic case below needs.
    DataAssetHandle<Look> next;

    static void DescribeFields(FieldTable<Look>& t) {
        t.Field("tint", &Look::tint).Field("material", &Look::material).Field("next", &Look::next);
    }
};

// A second data asset type, so that a file can be a valid data asset and still be the wrong one
// for a field that expects a Look.
struct Badge {
    std::string label;

    static void DescribeFields(FieldTable<Badge>& t) { t.Field("label", &Badge::label); }
};

// A component with a field of every asset kind the engine's own components do not cover.
class AssetProbe : public Component {
public:
    TemplateHandle spawn;
    ParticleEffectHandle effect;
    DataAssetHandle<Look> look;
    DataAssetHandle<Look> sameLook;
    SpriteHandle icon;

    static void DescribeFields(FieldTable<AssetProbe>& t) {
        t.Field("spawn", &AssetProbe::spawn)
            .Field("effect", &AssetProbe::effect)
            .Field("look", &AssetProbe::look)
            .Field("sameLook", &AssetProbe::sameLook)
            .Field("icon", &AssetProbe::icon);
    }
};

class AssetReferencesTest : public AssetLibraryFixture {
protected:
    // The types must be registered before a template naming them is loaded. The libraries already
    // exist by now, as the base class is constructed first.
    AssetReferencesTest() {
        components.Register<AssetProbe>("AssetProbe");
        assets.DataAssets().Register<Look>("Look");
        assets.DataAssets().Register<Badge>("Badge");
    }
};

TEST_F(AssetReferencesTest, AComponentReceivesTheAssetsItsFieldsName) {
    const std::unique_ptr<GameObject> built =
        templates.Load("templates/referrer.json")->Build(world.GetServices());
    const AssetProbe& probe = *built->GetComponent<AssetProbe>();

    EXPECT_EQ(probe.spawn.Factory().Name(), "templates/radar.json");
    // An effect handle holds a template to build from, not a finished object, so the particle
    // system is looked for on a built copy.
    const std::unique_ptr<GameObject> spark = probe.effect.Factory().Build(world.GetServices());
    EXPECT_NE(spark->GetComponent<ParticleSystem>(), nullptr);
    ASSERT_TRUE(probe.look.IsSet());
    EXPECT_EQ(probe.look.Get().tint, Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(probe.look.Get().material.asset, materials.Find("materials/hull.json").asset);
    EXPECT_EQ(probe.sameLook.asset, probe.look.asset) << "a data asset file is read once and shared";
    EXPECT_EQ(probe.icon.Get(), (Sprite{"radar_ring", Vector2(128, 128)}));
}

TEST_F(AssetReferencesTest, EveryMissingOrWrongKindOfAssetInAFileIsReportedAtItsField) {
    const std::string file = Display("templates/wrong_kinds.json") + ": ";
    const std::string message = ContentErrorOf([&] { templates.Load("templates/wrong_kinds.json"); });
    // The whole text is compared, so the number of faults, their order and the line breaks count
    // as well. One load reports them all. The cycle is the exception in its place: it is named at
    // looks/second.json, whose next field leads back to looks/first.json while that file is still
    // being read. The template radar.json, good enough for spawn in the test above, fails as an
    // effect for want of a ParticleSystem on its root.
    EXPECT_EQ(
        message,
        file + "Wrong.children[0].template: \"sprites/radar_ring.json\" is a sprite, expected a template\n" +
            file + "Wrong/AssetProbe.spawn: \"materials/hull.json\" is a material, expected a template\n" +
            file +
            "Wrong/AssetProbe.effect: \"templates/radar.json\" is a template without a ParticleSystem "
            "on its root object, expected a particle effect\n" +
            file + "Wrong/AssetProbe.look: \"looks/other.json\" is a Badge, expected a Look\n" +
            Display("looks/second.json") +
            ": next: cyclic data asset: looks/first.json -> looks/second.json -> looks/first.json\n" + file +
            "Wrong/AssetProbe.icon: \"looks/plain.json\" is a Look, expected a sprite\n" + file +
            "Wrong/Image.sprite: \"materials/hull.json\" is a material, expected a sprite\n" + file +
            "Wrong/MeshRenderer.materials[1]: \"sprites/radar_ring.json\" is a sprite, expected a "
            "material\n" +
            file +
            "Wrong/Animator.controller: \"templates/radar.json\" is a template, expected an animator "
            "controller");
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks how materials load from JSON files and reach the renderers that name them. The tests
 * build the signal lamps template, load material files through the fixture's library, and compare
 * pointers to see whether one file gives one shared Material. They also write a renderer's fields
 * back to JSON and match the text of load errors against file and field. A last test loads a list
 * of material files from the source tree through a library of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

class SharedMaterialsTest : public AssetLibraryFixture {
protected:
    // The caller's vector owns each copy, so the returned raw pointers hold only while that vector
    // keeps its objects. A second call may regrow the vector, which moves the unique_ptrs but not
    // the objects, so renderers from an earlier call stay valid.
    std::vector<MeshRenderer*> LampRenderers(std::vector<std::unique_ptr<GameObject>>& built) {
        built.push_back(templates.Load("templates/signal_lamps.json")->Build(world.GetServices()));
        return built.back()->GetComponentsInChildren<MeshRenderer>(true);
    }
};

TEST_F(SharedMaterialsTest, RenderersNamingOneFileShareOneMaterialAcrossCopies) {
    std::vector<std::unique_ptr<GameObject>> built;
    const std::vector<MeshRenderer*> first = LampRenderers(built);
    const std::vector<MeshRenderer*> second = LampRenderers(built);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);

    // The second renderer's material serves as the reference for the rest. The first renderer has
    // two materials, and its SharedMaterial() must still be this same object.
    const std::shared_ptr<Material> glow = first[1]->SharedMaterial();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(first[0]->SharedMaterials().size(), 2u);
    EXPECT_EQ(first[0]->SharedMaterial(), glow);
    EXPECT_EQ(second[0]->SharedMaterial(), glow);
    EXPECT_EQ(second[1]->SharedMaterial(), glow);
    EXPECT_EQ(first[0]->Shape(), PrimitiveShape::Sphere);

    // The keyword must be off beforehand, or the checks in the loop would pass without the change
    // made through first[1].
    EXPECT_FALSE(glow->IsKeywordEnabled(Material::emissionKeyword));
    first[1]->SharedMaterial()->EnableKeyword(Material::emissionKeyword);
    // first[1] is left out because the change was made through it; the other three must see it
    // without being touched.
    for (MeshRenderer* renderer : {first[0], second[0], second[1]}) {
        EXPECT_TRUE(renderer->SharedMaterial()->IsKeywordEnabled(Material::emissionKeyword));
        EXPECT_EQ(renderer->SharedMaterial()->Emission(), Color(1, 0.9f, 0.3f, 1));
    }
}

TEST_F(SharedMaterialsTest, AMaterialFileSetsColourKeywordsAndNamedColours) {
    const std::shared_ptr<Material> hull = materials.Find("materials/hull.json").asset;
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->Name(), "materials/hull.json");
    EXPECT_EQ(hull->MainColor(), Color(0.3f, 0.3f, 0.35f, 1));
    EXPECT_EQ(hull->EnabledKeywords(), std::vector<std::string>{"_EMISSION"});
    EXPECT_EQ(hull->Emission(), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(materials.PathOf(*hull), "materials/hull.json");
    // Comparing shared_ptrs compares addresses, so a second lookup must give the same object and
    // not an equal copy.
    EXPECT_EQ(materials.Find("materials/hull.json").asset, hull);
}

TEST_F(SharedMaterialsTest, ARendererWritesBackThePathsItWasGiven) {
    std::vector<std::unique_ptr<GameObject>> built;
    const std::vector<MeshRenderer*> renderers = LampRenderers(built);
    ASSERT_FALSE(renderers.empty());
    const ComponentType& type = *components.Find("MeshRenderer");
    nlohmann::ordered_json written;
    ComponentFieldAccess access(type, *renderers[0]);
    JsonFieldWriter(world.GetServices().GetLayers()).WriteFields(access, written);
    // The order of the list counts: signal_glow.json first, then hull.json, as json arrays compare
    // element by element.
    EXPECT_EQ(written["materials"],
              nlohmann::ordered_json::parse(R"(["materials/signal_glow.json", "materials/hull.json"])"));
}

TEST_F(SharedMaterialsTest, FaultyMaterialsAreReportedByFileAndField) {
    struct Case {
        std::string load;
        std::vector<std::string> lines;
    };
    const std::string lamp = Display("templates/missing_material.json");
    const std::string bad = Display("materials/bad_fields.json");
    const std::vector<Case> cases = {
        {"templates/missing_material.json",
         {lamp + ": Lamp/MeshRenderer.materials[0]: no material file \"materials/none.json\""}},
        {"templates/faulty_material.json",
         {Display("materials/bad_colors.json") +
          ": colors: expected an object of colours by property name, got a list"}},
    };
    for (const Case& item : cases) {
        const std::string message = ContentErrorOf([&] { templates.Load(item.load); });
        for (const std::string& line : item.lines) {
            EXPECT_THAT(message, ::testing::HasSubstr(line)) << item.load;
        }
    }
    // This file is looked up directly, with no template around it. One message must carry all four
    // faults; since each is matched as a substring, their order is left open.
    const std::string badMessage = ContentErrorOf([&] { materials.Find("materials/bad_fields.json"); });
    EXPECT_THAT(badMessage, ::testing::HasSubstr(bad + ": color[1]: expected a number, got a string"));
    EXPECT_THAT(badMessage, ::testing::HasSubstr(bad + ": keywords: expected a list, got a string"));
    EXPECT_THAT(badMessage, ::testing::HasSubstr(bad + ": colour: unknown field"));
    EXPECT_THAT(badMessage, ::testing::HasSubstr(bad + ": colors._EmissionColor: expected 4 numbers, got 2"));
}

TEST_F(SharedMaterialsTest, EveryShippedMaterialLoads) {
    MaterialLibrary shipped(ContentRoot::SourceTree(), world.GetServices().GetLayers());
    for (const char* path : {"materials/guns/gunmetal.json", "materials/guns/desert.json",
                             "materials/guns/carbon.json", "materials/battlefield/buildings.json",
                             "materials/battlefield/vehicles.json", "materials/battlefield/props.json",
                             "materials/units/enemy_soldier.json", "materials/units/ally_soldier.json"}) {
        // A failed lookup is expected to give a null asset, so the path and the problem text are
        // printed to tell which file failed and why. EXPECT lets the loop go on to the remaining
        // files.
        const AssetLookup<Material> found = shipped.Find(path);
        EXPECT_NE(found.asset, nullptr) << path << ": " << found.problem;
    }
}

}  // namespace
}  // namespace engine::testing

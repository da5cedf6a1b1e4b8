/*
 * Checks that an Image gets its sprite from a JSON file and writes the file's path back, not the
 * sprite's contents. Faulty and absent sprite files are matched against the error text, and the
 * drone sprites of the source tree are loaded through a separate library.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

using SpriteFilesTest = AssetLibraryFixture;

TEST_F(SpriteFilesTest, AnImageTakesTheSpriteOfItsFileAndWritesItsPath) {
    const std::unique_ptr<GameObject> radar =
        templates.Load("templates/radar.json")->Build(world.GetServices());
    Image& image = *radar->GetComponent<Image>();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(image.GetSprite(), (Sprite{"radar_ring", Vector2(128, 128)}));

    nlohmann::ordered_json written;
    ComponentFieldAccess access(*components.Find("Image"), image);
    JsonFieldWriter(world.GetServices().GetLayers()).WriteFields(access, written);
    EXPECT_EQ(written["sprite"], "sprites/radar_ring.json");
}

TEST_F(SpriteFilesTest, FaultySpritesAreReportedByFileAndField) {
    const std::string bad = Display("sprites/bad.json");
    const std::string message = ContentErrorOf([&] { sprites.Find("sprites/bad.json"); });
    EXPECT_THAT(message, ::testing::HasSubstr(bad + ": size[1]: expected a number, got a string"));
    // Here the whole message is compared, so a further problem in the text would fail the test,
    // unlike the substring match above.
    EXPECT_EQ(ContentErrorOf([&] { templates.Load("templates/missing_sprite.json"); }),
              Display("templates/missing_sprite.json") +
                  ": Radar/Image.sprite: no sprite file \"sprites/none.json\"");
}

TEST_F(SpriteFilesTest, EverySpriteTheConfigsNameLoads) {
    SpriteLibrary shipped(ContentRoot::SourceTree(), world.GetServices().GetLayers());
    // Six drones with two paths each make 12 lookups; condor, for one, gives
    // sprites/drones/condor_icon.json and sprites/progression/condor.json.
    for (const char* drone : {"condor", "falcon", "harrier", "kestrel", "osprey", "raptor"}) {
        for (const std::string& path : {"sprites/drones/" + std::string(drone) + "_icon.json",
                                        "sprites/progression/" + std::string(drone) + ".json"}) {
            const AssetLookup<const Sprite> found = shipped.Find(path);
            // ASSERT ends the test at the first sprite that fails, because the next line
            // dereferences the asset.
            ASSERT_NE(found.asset, nullptr) << path << ": " << found.problem;
            EXPECT_FALSE(found.asset->IsNone()) << path;
        }
    }
}

}  // namespace
}  // namespace engine::testing

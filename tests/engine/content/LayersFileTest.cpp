/*
 * Tests how a layers file turns into a collision matrix. The first two tests write small files
 * into a temporary folder, load them through a ContentRoot, and check either the resulting pairs
 * or the exact error messages. The last one loads the game's own layer file from the source tree,
 * so an edit there that changes a listed pair fails here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayersFile.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine::testing {
namespace {

// Layers go by name, and one expected answer covers both orders of the pair.
struct Pair {
    std::string a;
    std::string b;
    bool collides;
};

// Turns names into indices through the loaded layers, then asks the matrix both ways round, so an
// ignore stored in one direction alone would fail.
void ExpectPairs(const Layers& layers, const std::vector<Pair>& pairs) {
    for (const Pair& pair : pairs) {
        // Adds the pair's names to failures in this iteration; without it they would all point at
        // the same two lines.
        SCOPED_TRACE(pair.a + " / " + pair.b);
        const int a = layers.NameToLayer(pair.a);
        const int b = layers.NameToLayer(pair.b);
        EXPECT_EQ(layers.Collisions().Collides(a, b), pair.collides);
        EXPECT_EQ(layers.Collisions().Collides(b, a), pair.collides);
    }
}

TEST(LayersFileMatrix, IgnoresMakeBothDirectionsOfAPairMissAndLeaveTheRestColliding) {
    TemporaryDirectory folder;
    // "Rocket" is ignored before it is named, and a built-in layer is given ignores of its own.
    WriteWholeFile(folder.Path() / "layers.json", R"({"layers": [
        {"index": 10, "name": "Projectile", "ignores": ["Projectile", "Rocket", "EnemyDetector"]},
        {"index": 11, "name": "EnemyDetector"},
        {"index": 15, "name": "Rocket", "ignores": ["Rocket"]},
        {"index": 0, "name": "Default", "ignores": ["EnemyDetector"]}]})");
    const Layers layers = LoadLayers(ContentRoot(folder.Path()), "layers.json");
    // The misses come from the lists: Projectile names Rocket, Rocket does not name Projectile,
    // and the pair still misses both ways. The hits show how far an ignore reaches. Rocket and
    // EnemyDetector are both ignored by Projectile yet still collide with each other,
    // EnemyDetector collides with itself although others ignore it, and UI, which the file leaves
    // out, collides as well.
    ExpectPairs(layers, {{"Projectile", "Projectile", false},
                         {"Projectile", "Rocket", false},
                         {"Projectile", "EnemyDetector", false},
                         {"Rocket", "Rocket", false},
                         {"Default", "EnemyDetector", false},
                         {"Rocket", "EnemyDetector", true},
                         {"EnemyDetector", "EnemyDetector", true},
                         {"Projectile", "Default", true},
                         {"UI", "UI", true}});
}

TEST(LayersFileMatrix, BadIgnoresAreReportedWithTheirEntry) {
    TemporaryDirectory folder;
    const ContentRoot root(folder.Path());
    // Messages carry the full path below the temporary folder, so the prefix has to be built at
    // run time.
    const std::string file = folder.Path().string() + "/layers.json: ";
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    // The order of the messages matters. The bad index in entry 1 comes before the unknown names
    // in entry 0, so indices are reported ahead of ignores, whatever their place in the file. The
    // valid ignore inside the entry with index 40 adds no message of its own. In the second case a
    // bare string is refused, even though it names a defined layer, because a list is required.
    const std::vector<Case> cases = {
        {R"({"layers": [{"index": 10, "name": "Projectile", "ignores": ["Rockets", ""]},
                        {"index": 40, "name": "Far", "ignores": ["Projectile"]}]})",
         {file + "layers[1].index: expected a layer index within 0..31, got 40",
          file + "layers[0].ignores[0]: unknown layer \"Rockets\"",
          file + "layers[0].ignores[1]: unknown layer \"\""}},
        {R"({"layers": [{"index": 11, "name": "Rocket", "ignores": "Rocket"}]})",
         {file + "layers[0].ignores: expected a list, got a string"}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, which lets one root and one message prefix serve
        // them all.
        WriteWholeFile(folder.Path() / "layers.json", c.text);
        try {
            LoadLayers(root, "layers.json");
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "no ContentError for " << c.text;
        } catch (const ContentError& error) {
            std::vector<std::string> messages;
            for (const ContentIssue& issue : error.Issues()) {
                messages.push_back(issue.Message());
            }
            EXPECT_EQ(messages, c.messages);
        }
    }
}

// The game's own file: shots never burst on the units' camera-detector volumes, and the rockets of a
// salvo or the bullets of a burst never set each other off, while both still hit what they are fired at.
TEST(LayersFileMatrix, TheGamesMatrixKeepsShotsOffDetectorsAndOffEachOther) {
    // CTest names the source tree; run by hand from the repository, the current folder is it.
    const char* fromCTest = std::getenv("DRONE_SOURCE_DIR");
    // The null test must come first, since the second test reads the first character. A variable
    // that is set but empty counts as unset and falls back to the current folder.
    const std::filesystem::path source = fromCTest != nullptr && *fromCTest != '\0'
                                             ? std::filesystem::path(fromCTest)
                                             : std::filesystem::current_path();
    const Layers layers = LoadLayers(ContentRoot(source / "content"), "configs/layers.json");
    // The pairs expected to collide matter as much as the misses: a matrix that ignored too much
    // would satisfy the first six rows and fail the last five.
    ExpectPairs(layers, {{"Projectile", "EnemyDetector", false},
                         {"Rocket", "EnemyDetector", false},
                         {"Rocket", "Rocket", false},
                         {"Projectile", "Projectile", false},
                         {"Projectile", "Rocket", false},
                         {"HelicopterParts", "Unit", false},
                         {"Projectile", "Unit", true},
                         {"Projectile", "Building", true},
                         {"Projectile", "Terrain", true},
                         {"Rocket", "Vehicle", true},
                         {"HelicopterParts", "Terrain", true}});
}

}  // namespace
}  // namespace engine::testing

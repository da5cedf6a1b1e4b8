/*
 * Checks how content files are found and how the layer list is read from them. The path tests go
 * from a text-only check of relative paths to a ContentRoot that applies the same rule before it
 * joins a path to its folder. The root's folder comes either from the source tree or from an
 * environment variable, so those tests change the process environment through a scoped guard. The
 * layer tests write layers.json into a temporary folder and compare whole error messages, which
 * fixes their wording as well as the rule behind each.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentPath.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayersFile.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine::testing {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = ::getenv(name)) {
            // Copied into a string because the pointer from getenv may stop being valid once
            // setenv or unsetenv changes the same variable.
            previous = old;
        }
        // A null value means the variable is removed, which is different from setting it to an
        // empty text.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again and not
    // left behind empty.
    ~ScopedEnvironment() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

private:
    // Only the pointer is kept, and the destructor still reads it, so the name must outlive this
    // object. String literals do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(ContentPath, AcceptsOnlyRelativePathsThatStayInside) {
    struct Case {
        std::string path;
        bool inside;
    };
    // A segment may start with a dot, as in "a/.hidden/b.json", but may not be "." or ".." or
    // empty. So "a//b" and "a/" fail for their empty segment, and the backslash case fails
    // although it has no forward slash.
    const std::vector<Case> cases = {
        {"configs/drones.json", true},
        {"a", true},
        {"a/.hidden/b.json", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x.json", false},
        {"a/../../x", false},
        {"a/./b", false},
        {"a//b", false},
        {"a/", false},
        {"a\\..\\b", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsContentRelativePath(c.path), c.inside) << c.path;
    }
}

TEST(ContentRoot, DefaultsToTheSourceTreeContentFolder) {
    // The guard needs a name: an unnamed temporary would restore the variable before the next line
    // reads it.
    const ScopedEnvironment unset("DRONE_CONTENT_DIR", nullptr);
    const ContentRoot root = ContentRoot::FromEnvironment();
    EXPECT_EQ(root.Directory().filename(), "content");
    EXPECT_TRUE(std::filesystem::is_directory(root.Directory() / "configs")) << root.Directory();
    // The default folder is shown by its short name, whereas an overridden folder is shown by its
    // full path, as the next test expects.
    EXPECT_EQ(root.DisplayNameOf("configs/drones.json"), "content/configs/drones.json");
}

TEST(ContentRoot, TheEnvironmentVariableOverridesTheFolder) {
    TemporaryDirectory folder;
    const ScopedEnvironment set("DRONE_CONTENT_DIR", folder.Path().c_str());
    const ContentRoot root = ContentRoot::FromEnvironment();
    EXPECT_EQ(root.Directory(), folder.Path());
    EXPECT_EQ(root.DisplayNameOf("configs/a.json"), folder.Path().string() + "/configs/a.json");
}

TEST(ContentRoot, LoadsFilesByRelativePathAndRefusesPathsOutside) {
    TemporaryDirectory folder;
    std::filesystem::create_directory(folder.Path() / "configs");
    WriteWholeFile(folder.Path() / "configs" / "a.json", R"({"x": 1})");
    const ContentRoot root(folder.Path());

    EXPECT_EQ(root.LoadJson("configs/a.json").at("x"), 1);
    EXPECT_EQ(root.PathOf("configs/a.json"), folder.Path() / "configs" / "a.json");
    try {
        root.PathOf("../outside.json");
        // FAIL records the failure and returns from the test; it throws no ContentError, so the
        // handler below can't hide it.
        FAIL() << "no ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  folder.Path().string() +
                      ": \"../outside.json\" is not a relative path inside the content "
                      "directory");
    }
}

TEST(LayersFile, NamesTheGamesLayersBesideTheBuiltInOnes) {
    TemporaryDirectory folder;
    WriteWholeFile(folder.Path() / "layers.json",
                   R"({"layers": [{"index": 8, "name": "Unit"}, {"index": 31, "name": "Sky"}]})");
    const Layers layers = LoadLayers(ContentRoot(folder.Path()), "layers.json");
    EXPECT_EQ(layers.NameToLayer("Unit"), 8);
    EXPECT_EQ(layers.LayerToName(31), "Sky");
    // The file names only layers 8 and 31, so this name has to come from the built-in layers that
    // LoadLayers starts with.
    EXPECT_EQ(layers.NameToLayer("IgnoreRaycast"), Layers::ignoreRaycastLayer);
}

TEST(LayersFile, BadEntriesAreRejectedWithFileAndField) {
    TemporaryDirectory folder;
    const ContentRoot root(folder.Path());
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string file = folder.Path().string() + "/layers.json: ";
    // A case may hold several faults, and one error must carry them all in entry order. A missing
    // index is reported as -1, the same as a written -1. Names may not repeat a built-in layer
    // either: "UI" is refused because layer 5 has it.
    const std::vector<Case> cases = {
        {R"({"layers": [{"index": 32, "name": "Far"}, {"index": -1, "name": "Below"}]})",
         {file + "layers[0].index: expected a layer index within 0..31, got 32",
          file + "layers[1].index: expected a layer index within 0..31, got -1"}},
        {R"({"layers": [{"name": "NoIndex"}]})",
         {file + "layers[0].index: expected a layer index within 0..31, got -1"}},
        {R"({"layers": [{"index": 8, "name": "Unit"}, {"index": 8, "name": "Soldier"}]})",
         {file + "layers[1].index: layer 8 is already named \"Unit\""}},
        {R"({"layers": [{"index": 8, "name": ""}]})", {file + "layers[0].name: must not be empty"}},
        {R"({"layers": [{"index": 8, "name": "UI"}]})",
         {file + "layers[0].name: \"UI\" already names layer 5"}},
        {R"({"layers": ["Unit"]})", {file + "layers[0]: expected an object, got a string"}},
        {R"({"layer": []})", {file + "layer: unknown field (did you mean \"layers\"?)"}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, and the one root is used again, so the file has to
        // be read afresh by every LoadLayers call.
        WriteWholeFile(folder.Path() / "layers.json", c.text);
        try {
            LoadLayers(root, "layers.json");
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

}  // namespace
}  // namespace engine::testing

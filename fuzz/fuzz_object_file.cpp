// Content object files: any text builds its objects or throws a ContentError, never a crash. Two
// templates lie in the content folder, so instances, overrides and template fields are reached too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectFileBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzFolder.h"
#include "tests/engine/content/ProbeComponents.h"

namespace {

// Writes the templates on the first call and reuses them for later inputs in the same process. The
// squad is made of two instances of the unit, so an input that names it reaches templates within
// templates.
const std::filesystem::path& ContentFolder() {
    static const std::filesystem::path folder = [] {
        const auto made = fuzz::Folder() / "content";
        fuzz::WriteFile(
            made / "templates/unit.json",
            R"({"name": "Unit", "components": [{"type": "Target", "id": "t", "fields": {"value": 3}}],
                            "children": [{"name": "Body", "components": [{"type": "Probe"}]}]})");
        fuzz::WriteFile(made / "templates/squad.json",
                        R"({"name": "Squad", "children": [{"template": "templates/unit.json", "name": "A"},
                            {"template": "templates/unit.json", "name": "B"}]})");
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared first, so it is destroyed last and still exists while the world and the built
    // objects are torn down.
    const engine::LogCapture log;
    engine::World world;
    world.GetServices().GetLayers().Define(8, "Unit");
    engine::ComponentRegistry registry;
    engine::testing::RegisterProbeComponents(registry);
    engine::TemplateLibrary library(engine::ContentRoot(ContentFolder()), registry, world.GetServices());
    // ContentError is the one accepted failure, for malformed JSON as well as for bad objects.
    // Another exception type escapes the function and counts as a crash.
    try {
        const nlohmann::ordered_json document = engine::ParseJsonText(fuzz::Text(data, size), "fuzz.json");
        engine::ObjectFileBuilder builder("fuzz.json", library, world.GetServices());
        // Owns the built objects until Finish has run. Being declared last, it releases them
        // before the builder, the library and the world go away.
        std::vector<std::unique_ptr<engine::GameObject>> built;
        if (document.is_array()) {
            // An array is taken as a list of objects, each labelled by its index, such as
            // objects[0]. Any other document, even a bare number, goes to Add as a single object
            // with an empty label.
            for (std::size_t i = 0; i < document.size(); ++i) {
                built.push_back(builder.Add(document[i], "objects[" + std::to_string(i) + "]"));
            }
        } else {
            built.push_back(builder.Add(document, ""));
        }
        builder.Finish();
    } catch (const engine::ContentError&) {
    }
    return 0;
}

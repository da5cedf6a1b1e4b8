/*
 * Builds a scene from its JSON file. The scene list maps the scene's name to a file; Populate
 * loads it, checks its top level, has one ObjectFileBuilder build the entries of "objects", and
 * only then hands the roots to the scene. Unknown keys and a missing or wrong "objects" are
 * gathered and thrown together, before the builder starts.
 */
#include "engine/content/ContentSceneSource.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonText.h"
#include "engine/content/ObjectFileBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/UnknownField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

ContentSceneSource::ContentSceneSource(TemplateLibrary& library, std::string_view listPath)
    : library(library), list(SceneList::Load(library.Root(), listPath)) {}

bool ContentSceneSource::Has(const std::string& name) const {
    // Relies on the list giving a negative index for a name it does not hold.
    return list.BuildIndexOf(name) >= 0;
}

int ContentSceneSource::BuildIndexOf(const std::string& name) const {
    return list.BuildIndexOf(name);
}

void ContentSceneSource::Populate(Scene& scene, World& world) const {
    // The builder below takes the library and the world's services side by side, so both must
    // refer to the same services object.
    if (&world.GetServices() != &library.GetServices()) {
        throw std::logic_error("ContentSceneSource: scene '" + scene.Name() +
                               "' is populated in a world other than its template library's");
    }
    const std::string path = list.FileOf(scene.Name());
    const std::string file = library.Root().DisplayNameOf(path);
    const nlohmann::ordered_json document = library.Root().LoadJson(path);
    if (!document.is_object()) {
        throw ContentError(
            ContentIssue{file, "", "expected an object with \"objects\", got " + JsonKindName(document)});
    }
    std::vector<ContentIssue> issues;
    static constexpr std::string_view known[] = {"objects"};
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            issues.push_back({file, key, UnknownFieldProblem(key, known)});
        }
    }
    const auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        issues.push_back({file, "objects",
                          objects == document.end() ? "a scene file needs a list of \"objects\""
                                                    : "expected a list, got " + JsonKindName(*objects)});
    }
    // Must stay ahead of the builder: past this line objects is known to point at an array, so it
    // can be dereferenced.
    ThrowIfAny(std::move(issues));

    ObjectFileBuilder builder(file, library, world.GetServices());
    // The roots wait here until Finish returns, so if building throws, the scene has received none
    // of them.
    std::vector<std::unique_ptr<GameObject>> roots;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        roots.push_back(builder.Add((*objects)[i], "objects[" + std::to_string(i) + "]"));
    }
    builder.Finish();
    for (auto& root : roots) {
        scene.AddRoot(std::move(root));
    }
}

}  // namespace engine

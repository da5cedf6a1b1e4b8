/*
 * Turns a JSON list of scene names into a lookup from name to build index and file path. Load
 * reads the list, checks the names and throws all the issues together, so a SceneList is only made
 * from names that passed.
 */
#include "engine/content/SceneList.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/ContentPath.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

struct SceneListFile {
    std::vector<std::string> scenes;

    static void DescribeFields(FieldTable<SceneListFile>& table) {
        table.Field("scenes", &SceneListFile::scenes);
    }
};

}  // namespace

SceneList SceneList::Load(const ContentRoot& root, std::string_view listPath) {
    const std::string file = root.DisplayNameOf(listPath);
    const Layers noLayers;
    const auto listed = ReadRecord<SceneListFile>(root.LoadJson(listPath), file, "", noLayers);
    std::vector<ContentIssue> issues;
    for (std::size_t i = 0; i < listed.scenes.size(); ++i) {
        const std::string& name = listed.scenes[i];
        const std::string path = "scenes[" + std::to_string(i) + "]";
        // An entry gets one issue at most. The search for a repeat covers only the entries before
        // it, so in ["Lobby", "Start", "Lobby"] only scenes[2] is reported.
        if (name.empty()) {
            issues.push_back({file, path, "a scene name must not be empty"});
        } else if (name.find('/') != std::string::npos || !IsContentRelativePath(name)) {
            issues.push_back({file, path, "\"" + name + "\" is a path, not a scene name"});
        } else if (std::find(listed.scenes.begin(), listed.scenes.begin() + static_cast<std::ptrdiff_t>(i),
                             name) != listed.scenes.begin() + static_cast<std::ptrdiff_t>(i)) {
            issues.push_back({file, path, "\"" + name + "\" is listed twice"});
        }
    }
    ThrowIfAny(std::move(issues));
    // The slash stays in the directory so that FileOf can simply append: "scenes/list.json" gives
    // "scenes/", and a list without a directory gives an empty string.
    const std::size_t slash = listPath.rfind('/');
    return SceneList(
        slash == std::string_view::npos ? std::string() : std::string(listPath.substr(0, slash + 1)),
        listed.scenes);
}

SceneList::SceneList(std::string directory, std::vector<std::string> names)
    : directory(std::move(directory)), names(std::move(names)) {}

int SceneList::BuildIndexOf(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The name isn't looked up, so an unlisted one still gets a path; BuildIndexOf tells whether it is
// listed.
std::string SceneList::FileOf(std::string_view name) const {
    return directory + std::string(name) + ".json";
}

}  // namespace engine

#pragma once

// The game's scenes in build order, from a list file: {"scenes": ["Start", "Lobby", ...]}. A scene's
// build index is its position; its file is scenes/<Name>.json beside the list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentRoot.h"

namespace engine {

class SceneList {
public:
    // Throws ContentError naming the file and entry for a wrong shape, an empty, repeated or
    // path-like name.
    static SceneList Load(const ContentRoot& root, std::string_view listPath);

    const std::vector<std::string>& Names() const { return names; }
    // -1 when the scene is not listed.
    int BuildIndexOf(std::string_view name) const;
    // The content path of a listed scene's file, e.g. "scenes/Lobby.json".
    std::string FileOf(std::string_view name) const;

private:
    SceneList(std::string directory, std::vector<std::string> names);

    std::string directory;
    std::vector<std::string> names;
};

}  // namespace engine

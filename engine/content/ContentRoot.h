#pragma once

// Where the game's content lives: the source tree's content/ folder unless DRONE_CONTENT_DIR or an
// explicit folder says otherwise. Content files are named relative to it, and messages name them so.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class ContentRoot {
public:
    // An explicit folder; messages name files under it by this folder as given.
    explicit ContentRoot(std::filesystem::path directory);

    // DRONE_CONTENT_DIR when it is set and not empty, else the source tree's content/.
    static ContentRoot FromEnvironment();
    // The content/ folder of the source tree this program was built from; messages say "content/...".
    static ContentRoot SourceTree();

    const std::filesystem::path& Directory() const { return directory; }

    // Throws ContentError when relativePath is not a relative path inside the folder.
    std::filesystem::path PathOf(std::string_view relativePath) const;
    // How messages name the file, e.g. "content/configs/drones.json".
    std::string DisplayNameOf(std::string_view relativePath) const;
    // LoadJsonFile for a file under the folder.
    nlohmann::ordered_json LoadJson(std::string_view relativePath) const;

private:
    ContentRoot(std::filesystem::path directory, std::string displayPrefix);

    std::filesystem::path directory;
    std::string displayPrefix;
};

}  // namespace engine

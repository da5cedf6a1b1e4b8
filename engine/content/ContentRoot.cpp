/*
 * Joins relative content paths to a root folder and keeps a separate prefix for messages. LoadJson
 * uses both: PathOf checks the path and gives the real location, DisplayNameOf gives the name that
 * problems are reported under.
 */
#include "engine/content/ContentRoot.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonFile.h"

namespace engine {

// The directory is copied, not moved, because the second argument reads it too and the order of
// evaluation is not fixed.
ContentRoot::ContentRoot(std::filesystem::path directory)
    : ContentRoot(directory, directory.generic_string()) {}

ContentRoot::ContentRoot(std::filesystem::path directory, std::string displayPrefix)
    : directory(std::move(directory)), displayPrefix(std::move(displayPrefix)) {
    // DisplayNameOf adds its own slash, so trailing ones are dropped: "data//" becomes "data". The
    // size check keeps a lone "/" from becoming empty.
    while (this->displayPrefix.size() > 1 && this->displayPrefix.back() == '/') {
        this->displayPrefix.pop_back();
    }
}

ContentRoot ContentRoot::FromEnvironment() {
    const char* overridden = std::getenv("DRONE_CONTENT_DIR");
    if (overridden != nullptr && *overridden != '\0') {
        return ContentRoot(overridden);
    }
    return SourceTree();
}

ContentRoot ContentRoot::SourceTree() {
    // The build compiles this file by its absolute path, engine/content/ContentRoot.cpp in the source tree.
    const std::filesystem::path source(__FILE__);
    // The three parent steps give engine/content, then engine, then the folder that holds engine.
    return ContentRoot(source.parent_path().parent_path().parent_path() / "content", "content");
}

std::filesystem::path ContentRoot::PathOf(std::string_view relativePath) const {
    if (!IsContentRelativePath(relativePath)) {
        throw ContentError(ContentIssue{
            displayPrefix, "",
            "\"" + std::string(relativePath) + "\" is not a relative path inside the content directory"});
    }
    return directory / std::filesystem::path(relativePath);
}

std::string ContentRoot::DisplayNameOf(std::string_view relativePath) const {
    return displayPrefix + "/" + std::string(relativePath);
}

nlohmann::ordered_json ContentRoot::LoadJson(std::string_view relativePath) const {
    return LoadJsonFile(PathOf(relativePath), DisplayNameOf(relativePath));
}

}  // namespace engine

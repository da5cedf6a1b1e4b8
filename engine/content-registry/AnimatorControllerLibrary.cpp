#include "engine/content-registry/AnimatorControllerLibrary.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/content-registry/AnimatorControllerFields.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

// The controller's messages start by naming it; the file name already does.
std::string WithoutControllerName(const std::string& message, const std::string& name) {
    const std::string prefix = "AnimatorController '" + name + "': ";
    return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

}  // namespace

AnimatorControllerLibrary::AnimatorControllerLibrary(ContentRoot root, const Layers& layers)
    : root(std::move(root)), layers(layers) {}

AssetLookup<const AnimatorController> AnimatorControllerLibrary::Find(std::string_view path) {
    const std::string key(path);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        return {cached->second, {}};
    }
    if (!IsContentRelativePath(path)) {
        return {nullptr, "\"" + key + "\" is not a relative path inside the content directory"};
    }
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return {nullptr, "no animator controller file \"" + key + "\""};
    }
    const std::string file = root.DisplayNameOf(path);
    AnimatorControllerDefinition definition =
        ReadRecord<AnimatorControllerDefinition>(root.LoadJson(path), file, "", layers);
    definition.name = key;
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = AnimatorController::Create(std::move(definition));
    } catch (const std::invalid_argument& error) {
        throw ContentError(ContentIssue{file, "", WithoutControllerName(error.what(), key)});
    }
    loaded.emplace(key, controller);
    return {std::move(controller), {}};
}

}  // namespace engine

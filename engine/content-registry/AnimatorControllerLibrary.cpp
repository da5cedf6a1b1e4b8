/*
 * Turns a controller file into a shared, compiled controller. On the first request for a path the
 * cache loads the document and calls back here, where the definition is read through its field
 * tables, named by the path and compiled.
 */
#include "engine/content-registry/AnimatorControllerLibrary.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/content-registry/AnimatorControllerFields.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

// The controller's messages start by naming it; the file name already does.
std::string WithoutControllerName(const std::string& message, const std::string& name) {
    // With the name "a.json", "AnimatorController 'a.json': no states" becomes "no states"; a
    // message with another start is kept whole.
    const std::string prefix = "AnimatorController '" + name + "': ";
    return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

}  // namespace

AnimatorControllerLibrary::AnimatorControllerLibrary(ContentRoot root, const Layers& layers)
    : layers(layers), cache(std::move(root), "animator controller") {}

AssetLookup<const AnimatorController> AnimatorControllerLibrary::Find(std::string_view path) {
    return cache.Find(
        path, [&](const nlohmann::ordered_json& document, const std::string& key, const std::string& file) {
            AnimatorControllerDefinition definition =
                ReadRecord<AnimatorControllerDefinition>(document, file, "", layers);
            // Must come before Create, which takes the definition over; the same key is stripped
            // from its messages below.
            definition.name = key;
            try {
                return AnimatorController::Create(std::move(definition));
            } catch (const std::invalid_argument& error) {
                // Leaves through the cache before it stores anything, so a later request reads the
                // file again.
                throw ContentError(ContentIssue{file, "", WithoutControllerName(error.what(), key)});
            }
        });
}

}  // namespace engine

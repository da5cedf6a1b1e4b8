/*
 * Builds a fresh object tree from the stored JSON document on each call, with an ObjectFileBuilder
 * working inside a build scope of the library.
 */
#include "engine/content/ContentTemplate.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/ObjectFileBuilder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"

namespace engine {

ContentTemplate::ContentTemplate(std::string path, std::shared_ptr<const nlohmann::ordered_json> document,
                                 TemplateLibrary& library)
    : path(std::move(path)), document(std::move(document)), library(library) {}

std::unique_ptr<GameObject> ContentTemplate::Build(Services& services) const {
    // Entered before any object is made and held until Build returns or an exception leaves it.
    TemplateLibrary::BuildScope scope = library.EnterBuild(path);
    ObjectFileBuilder builder(library.Root().DisplayNameOf(path), library, services);
    auto root = builder.Add(*document, "");
    builder.Finish();
    if (root) scope.Built(*root);
    return root;
}

}  // namespace engine

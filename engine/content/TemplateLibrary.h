#pragma once

// The object templates of one world by content path, read and checked (built once) on first use, then
// kept; a chain of instances back to a template is an error. It holds the world's asset catalogue, which
// the files it reads resolve their asset fields through. Provide it to the world's services.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/IObjectFactory.h"

namespace engine {

// The template a path loads to, or why it cannot be used from here (no such file, another kind of
// file, a cycle).
struct TemplateLookup {
    std::shared_ptr<const IObjectFactory> factory;
    std::string problem;
};

class ComponentRegistry;
class ContentTemplate;
class Services;

class TemplateLibrary {
public:
    // The registry and the services must outlive the library.
    TemplateLibrary(ContentRoot root, const ComponentRegistry& components, Services& services);
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;
    ~TemplateLibrary();

    const ContentRoot& Root() const { return root; }
    const ComponentRegistry& Components() const { return components; }
    Services& GetServices() const { return services; }
    // Resolves templates; the floors above add the asset kinds they know.
    AssetCatalog& Assets() { return assets; }

    // The template at a content path such as "templates/units/soldier.json"; throws ContentError
    // naming the file for a missing or faulty one.
    std::shared_ptr<const ContentTemplate> Load(std::string_view path);

    // For a file that places an instance of the template: a bad path, a missing file or a cycle comes
    // back as the problem; faults inside the template file throw ContentError naming it.
    TemplateLookup LoadForInstance(std::string_view path);
    // For a template field: a template still being loaded (a template whose component spawns copies of
    // it) is handed out as it is, since a field only builds it later.
    TemplateLookup LoadForField(std::string_view path);

    // Whether the root of a loaded template has a component of exactly that class; none while the
    // template is still being read (a template naming itself).
    std::optional<bool> RootHasComponent(std::string_view path, std::type_index type) const;

private:
    struct Loaded {
        std::shared_ptr<const ContentTemplate> found;
        std::string problem;
    };
    Loaded Find(std::string_view path, bool instancing);
    std::string CycleThrough(const std::string& path) const;

    ContentRoot root;
    const ComponentRegistry& components;
    Services& services;
    AssetCatalog assets;
    std::unordered_map<std::string, std::shared_ptr<const ContentTemplate>> loaded;
    std::unordered_map<std::string, std::vector<std::type_index>> rootComponents;
    // Templates being read, outermost first, and whether each was reached by an instance (rather than
    // a field): only a chain of instances back to a template is a cycle.
    struct Loading {
        std::shared_ptr<const ContentTemplate> made;
        bool instanced;
    };
    std::vector<Loading> loading;
};

}  // namespace engine

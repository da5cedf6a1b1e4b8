#pragma once

// The object templates of one world by content path, read and checked (built once) on first use, then
// kept; a chain of instances back to a template is an error. It holds the world's asset catalogue, which
// the files it reads resolve their asset fields through. Provide it to the world's services.

#include <cstddef>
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
class GameObject;
class Services;

class TemplateLibrary {
public:
    // One instance, with the instances inside it, builds at most this many objects: a few templates
    // that each place many of the next would otherwise multiply past any memory.
    static constexpr std::size_t maxObjectsPerInstance = 100000;
    // Templates placed inside one another, the outermost one counted.
    static constexpr std::size_t maxNesting = 16;

    // Counts one template build while it lasts; ContentTemplate makes one around each build.
    class BuildScope {
    public:
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();
        // The tree this build made; throws ContentError naming the outermost template when the
        // instance being built has now made more than maxObjectsPerInstance objects.
        void Built(const GameObject& root);

    private:
        friend class TemplateLibrary;
        BuildScope(TemplateLibrary& library, std::size_t objectsBefore)
            : library(library), objectsBefore(objectsBefore) {}
        TemplateLibrary& library;
        std::size_t objectsBefore;
    };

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

    // Starts a build of the template at path; throws ContentError naming it when templates are
    // placed inside one another more than maxNesting deep.
    BuildScope EnterBuild(const std::string& path);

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
    // The builds under way, the outermost first, and the objects the outermost one has made so far.
    std::vector<std::string> building;
    std::size_t objectsBuilt = 0;
};

}  // namespace engine

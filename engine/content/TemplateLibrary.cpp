/*
 * Loads template files on demand and limits how far building them can go. The Load methods share
 * Find, which answers from the cache, or reads the file, builds the template once as a trial and
 * caches it if that succeeds. A trial build can ask for further templates, so the loads in
 * progress form a stack, against which cycles are checked. EnterBuild and BuildScope keep a second
 * stack, of builds, to limit nesting and the object count.
 */
#include "engine/content/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <utility>

#include "engine/content/AssetFileKind.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPath.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::size_t CountObjects(const GameObject& root) {
    std::size_t count = 0;
    std::vector<const Transform*> pending{&root.GetTransform()};
    while (!pending.empty()) {
        const Transform* next = pending.back();
        pending.pop_back();
        ++count;
        for (std::size_t i = 0; i < next->ChildCount(); ++i) pending.push_back(&next->GetChild(i));
    }
    return count;
}

}  // namespace

// Also runs when a build throws, so the path pushed by EnterBuild doesn't stay behind. Scopes must
// end in reverse order of entry.
TemplateLibrary::BuildScope::~BuildScope() {
    library.building.pop_back();
}

// With nothing built before, two placed templates of 3 objects each raise the count to 6; an outer
// tree of one root holding both then sets it to 7, not 13.
void TemplateLibrary::BuildScope::Built(const GameObject& root) {
    // The tree holds what the builds inside this one made, so it replaces their count.
    library.objectsBuilt = objectsBefore + CountObjects(root);
    if (library.objectsBuilt > maxObjectsPerInstance) {
        throw ContentError(ContentIssue{library.root.DisplayNameOf(library.building.front()), "",
                                        "one instance would build more than " +
                                            std::to_string(maxObjectsPerInstance) +
                                            " objects (counting the templates placed inside it)"});
    }
}

TemplateLibrary::BuildScope TemplateLibrary::EnterBuild(const std::string& path) {
    if (building.size() >= maxNesting) {
        std::string chain;
        for (const std::string& outer : building) chain += outer + " -> ";
        throw ContentError(ContentIssue{root.DisplayNameOf(path), "",
                                        "templates are placed inside one another more than " +
                                            std::to_string(maxNesting) + " deep: " + chain + path});
    }
    // Only an outermost build restarts the count, so nested builds share one limit.
    if (building.empty()) objectsBuilt = 0;
    building.push_back(path);
    return BuildScope(*this, objectsBuilt);
}

TemplateLibrary::TemplateLibrary(ContentRoot root, const ComponentRegistry& components, Services& services)
    : root(std::move(root)), components(components), services(services) {
    // The resolver captures this, so the library must stay at the same address while assets can
    // call it.
    assets.Add(AssetKind::Template, std::type_index(typeid(IObjectFactory*)),
               [this](std::type_index, std::string_view path) -> AssetResolution {
                   TemplateLookup found = LoadForField(path);
                   return {std::const_pointer_cast<IObjectFactory>(std::move(found.factory)),
                           std::move(found.problem)};
               });
}

TemplateLibrary::~TemplateLibrary() = default;

std::shared_ptr<const ContentTemplate> TemplateLibrary::Load(std::string_view path) {
    Loaded result = Find(path, false);
    if (!result.problem.empty()) {
        throw ContentError(ContentIssue{root.DisplayNameOf(path), "", std::move(result.problem)});
    }
    return result.found;
}

// Problems that Find detects come back as text, but exceptions from the trial build still pass
// through.
TemplateLookup TemplateLibrary::LoadForInstance(std::string_view path) {
    Loaded result = Find(path, true);
    return {std::move(result.found), std::move(result.problem)};
}

TemplateLookup TemplateLibrary::LoadForField(std::string_view path) {
    Loaded result = Find(path, false);
    return {std::move(result.found), std::move(result.problem)};
}

TemplateLibrary::Loaded TemplateLibrary::Find(std::string_view path, bool instancing) {
    const std::string key(path);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        return {cached->second, {}};
    }
    const auto inProgress = std::find_if(loading.begin(), loading.end(),
                                         [&](const Loading& entry) { return entry.made->Name() == key; });
    if (inProgress != loading.end()) {
        // Say A is loading and places B, which places A: the entries after A are all instanced, so
        // building would never end. If a field led to B, or a field asks for A now, the pointer is
        // enough and the template still loading is handed out. A's own flag is skipped, as it
        // tells how A was reached from outside the cycle.
        const bool instancesOnly =
            std::all_of(inProgress + 1, loading.end(), [](const Loading& entry) { return entry.instanced; });
        if (instancing && instancesOnly) {
            return {nullptr, "cyclic template: " + CycleThrough(key)};
        }
        return {inProgress->made, {}};
    }
    if (!IsContentRelativePath(path)) {
        return {nullptr, Quoted(path) + " is not a relative path inside the content directory"};
    }
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return {nullptr, "no template file " + Quoted(path)};
    }
    auto document = std::make_shared<const nlohmann::ordered_json>(root.LoadJson(path));
    if (const std::string kind = DeclaredKindOf(*document); kind != kTemplateKind) {
        return {nullptr, WrongKindProblem(path, kind, kTemplateKind)};
    }
    auto made = std::make_shared<const ContentTemplate>(key, std::move(document), *this);
    // Pushed before the build so that nested requests for this path find it in the search above.
    loading.push_back({made, instancing});
    std::vector<std::type_index> rootTypes;
    try {
        // Building it once checks every field now rather than at its first instantiation.
        const std::unique_ptr<GameObject> built = made->Build(services);
        for (std::size_t i = 0; built && i < built->ComponentCount(); ++i) {
            const Component& component = built->GetComponentAt(i);
            rootTypes.emplace_back(typeid(component));
        }
    } catch (...) {
        // A failed load leaves no entry, so the next request tries again.
        loading.pop_back();
        throw;
    }
    loading.pop_back();
    loaded.emplace(key, made);
    rootComponents.emplace(key, std::move(rootTypes));
    return {made, {}};
}

// Empty means not loaded yet, which includes a template still in its trial build. Types match
// exactly, so a base class of a root component isn't found.
std::optional<bool> TemplateLibrary::RootHasComponent(std::string_view path, std::type_index type) const {
    const auto found = rootComponents.find(std::string(path));
    if (found == rootComponents.end()) return std::nullopt;
    return std::find(found->second.begin(), found->second.end(), type) != found->second.end();
}

// With Level, A and B loading, a request for A gives "A -> B -> A"; Level is left out since it
// only leads to the cycle.
std::string TemplateLibrary::CycleThrough(const std::string& path) const {
    std::string chain;
    bool inCycle = false;
    for (const Loading& entry : loading) {
        inCycle = inCycle || entry.made->Name() == path;
        if (inCycle) {
            chain += entry.made->Name() + " -> ";
        }
    }
    return chain + path;
}

}  // namespace engine

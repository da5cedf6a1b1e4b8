/*
 * Ties scopes to the life of the world and its scenes. The project scope is built first; then, as
 * a scene is built, its single SceneContext gets a scope under the parent that ParentScopeOf
 * picks. Initialise hooks wait for the loaded event, and unloading forgets the context and
 * disposes its scope. The contexts map links these events: a scene is in it from a successful
 * build until it unloads.
 */
#include "engine/di/ContainerSystem.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine::di {

namespace {

std::string Quoted(const Scene& scene) {
    return "scene '" + scene.Name() + "'";
}

// Goes through the roots in order, so the first match is the one the error messages name first.
std::vector<Component*> Every(const Scene& scene, bool (*matches)(Component&)) {
    std::vector<Component*> found;
    for (GameObject* root : scene.Roots()) {
        for (Component* component : root->GetComponentsInChildren<Component>(true)) {
            if (matches(*component)) found.push_back(component);
        }
    }
    return found;
}

// A scene without a context has no scope, so nothing in it may wait for an injection.
void RequireNothingToInject(const Scene& scene) {
    // A context counts even when it needs no injection itself, since its own scope would have no
    // parent to be built under.
    const auto needsContainer = [](Component& component) {
        return component.NeedsInjection() || dynamic_cast<Context*>(&component) != nullptr;
    };
    const std::vector<Component*> waiting = Every(scene, needsContainer);
    if (waiting.empty()) return;
    Component& first = *waiting.front();
    throw ContainerError(Quoted(scene) + " has no SceneContext, but " + TypeName(typeid(first)) + " on '" +
                         first.GetGameObject().Path() + "' needs the container");
}

}  // namespace

// Members are set up in declaration order: the tick list exists before the project scope takes its
// address, and listening to the scenes comes last.
ContainerSystem::ContainerSystem(World& world)
    : world(world),
      project(std::make_unique<Scope>("project", world.GetServices(), &ticking)),
      listening(world.GetSceneManager().AddListener(*this)) {}

ContainerSystem& ContainerSystem::Of(World& world) {
    return world.GetServices().Require<ContainerSystem>();
}

ContainerSystem::~ContainerSystem() {
    // Scene events stop first, so none arrives while the project scope is torn down. Exceptions
    // are logged below, because one that left a destructor would end the program.
    listening->Dispose();
    try {
        project->Dispose();
    } catch (const std::exception& error) {
        Log::Error(std::string("ContainerSystem: tearing the project scope down failed: ") + error.what());
    } catch (...) {
        Log::Error(
            "ContainerSystem: tearing the project scope down failed with an exception that is not a "
            "std::exception");
    }
}

// Must run before a scene with a context is built: ParentScopeOf throws until the project scope's
// state is Initialized.
void ContainerSystem::BuildProjectScope(const std::vector<IInstaller*>& installers) {
    for (IInstaller* installer : installers) project->Install(*installer);
    project->Build();
    project->Initialize();
}

SceneContext* ContainerSystem::ContextOf(const Scene& scene) const {
    const auto entry = contexts.find(&scene);
    return entry == contexts.end() ? nullptr : entry->second.Get();
}

Scope* ContainerSystem::SceneScope(const Scene& scene) const {
    const SceneContext* context = ContextOf(scene);
    return context ? context->GetScope() : nullptr;
}

// The start scene goes under the project scope, whatever parent its context names. Another scene
// with an empty parent name goes under the start scene: if 'Main' is the start scene and 'Level'
// names no parent, Level's scope is built under Main's. Any other name is either the marker for
// the active scene or the name of a scene that must be loaded and have a scope.
Scope& ContainerSystem::ParentScopeOf(const Scene& scene, const SceneContext& context) const {
    if (project->GetState() != Scope::State::Initialized) {
        throw std::logic_error(Quoted(scene) +
                               ": the project scope is not built yet (ContainerSystem::BuildProjectScope)");
    }
    const SceneManager& scenes = world.GetSceneManager();
    const Scene& start = scenes.StartScene();
    if (&scene == &start) return *project;
    if (context.ParentSceneName().empty()) {
        Scope* application = SceneScope(start);
        if (!application) {
            throw ContainerError(Quoted(scene) + ": its parent, the start " + Quoted(start) +
                                 ", has no scope");
        }
        return *application;
    }
    const bool underActive = context.ParentSceneName() == SceneContext::activeSceneParent;
    const Scene* named = underActive ? &scenes.GetActiveScene() : scenes.FindScene(context.ParentSceneName());
    if (named == &scene) {
        throw ContainerError(Quoted(scene) + ": its parent is the active scene, which is itself");
    }
    if (!named) {
        throw ContainerError(Quoted(scene) + ": its parent scene '" + context.ParentSceneName() +
                             "' is not loaded");
    }
    Scope* parent = SceneScope(*named);
    if (!parent) throw ContainerError(Quoted(scene) + ": its parent " + Quoted(*named) + " has no scope");
    return *parent;
}

void ContainerSystem::OnSceneBuilt(Scene& scene) {
    const auto isContext = [](Component& component) {
        return dynamic_cast<SceneContext*>(&component) != nullptr;
    };
    const std::vector<Component*> found = Every(scene, isContext);
    if (found.empty()) {
        RequireNothingToInject(scene);
        return;
    }
    if (found.size() > 1) {
        throw ContainerError(Quoted(scene) + ": " + std::to_string(found.size()) + " SceneContexts, on '" +
                             found[0]->GetGameObject().Path() + "' and '" + found[1]->GetGameObject().Path() +
                             "'; a scene has one");
    }
    auto& context = static_cast<SceneContext&>(*found.front());
    Scope& parent = ParentScopeOf(scene, context);
    context.BuildSceneScope(parent);
    // Recorded only after the build succeeded, so a scene whose build threw has no entry and is
    // neither initialised nor offered as a parent.
    contexts[&scene] = Ref<SceneContext>(context);
}

void ContainerSystem::OnSceneLoaded(Scene& scene) {
    if (SceneContext* context = ContextOf(scene)) context->InitializeScopes();
}

void ContainerSystem::OnSceneUnloading(Scene& scene) {
    // Looked up before the entry is erased, and disposed after it: while the dispose hooks run,
    // SceneScope already returns null for this scene.
    SceneContext* context = ContextOf(scene);
    contexts.erase(&scene);
    if (context) context->DisposeScope();
}

}  // namespace engine::di

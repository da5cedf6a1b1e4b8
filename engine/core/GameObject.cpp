/*
 * Keeps the scene tree consistent while objects are placed, moved, switched on or off and
 * destroyed. Ownership sits with the parent's child list or the scene's roots, and each node
 * caches its scene and its activity in the hierarchy. Placing and moving check first, then link
 * the node, and refresh activity last, so component callbacks see the final position. Destruction
 * runs in fixed passes over the subtree: mark, deactivate, OnDestroy, end of life, release.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/ITransformWatcher.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"

namespace engine {

std::unique_ptr<GameObject> GameObject::CreateDetached(Services& services, std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(services, std::move(name)));
}

GameObject::GameObject(Services& services, std::string name)
    : services(services), name(std::move(name)), transform(*this) {}

GameObject::~GameObject() {
    // Children and components go while this object is whole, since they unregister through it.
    children.Clear();
    components.clear();
}

void GameObject::SetLayer(int index) {
    Layers::RequireIndex(index, "GameObject::SetLayer on '" + Path() + "'");
    if (layer == index) return;
    layer = index;
    // The new layer is already stored, so a watcher reading it back sees the new value. Only this
    // object's layer changes; children keep theirs.
    if (ITransformWatcher* watcher = transform.Watcher()) watcher->OnTransformChanged(transform);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // Under an inactive parent only the flag changes: the computed activity stays false, and
    // ApplyActive returns at once.
    RefreshActive();
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // The walk starts at the parent, so an object is not its own descendant; SetParent tests that
    // case separately.
    for (const GameObject* node = parent; node; node = node->parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Component& GameObject::GetComponentAt(std::size_t index) const {
    if (index >= components.size()) {
        throw std::out_of_range("GameObject::GetComponentAt: index " + std::to_string(index) + " of " +
                                std::to_string(components.size()) + " on '" + Path() + "'");
    }
    return *components[index];
}

void GameObject::RequirePlaceable(const std::unique_ptr<GameObject>& detached, Services& services,
                                  std::string_view where) {
    if (!detached) throw std::invalid_argument(std::string(where) + ": no object to place");
    // Both fields matter: a child inside a detached tree has a parent but no scene, while a scene
    // root has a scene but no parent.
    if (detached->parent || detached->scene) {
        throw std::logic_error(std::string(where) + ": '" + detached->Path() + "' is already placed");
    }
    if (&detached->services != &services) {
        throw std::logic_error(std::string(where) + ": '" + detached->name + "' belongs to another world");
    }
}

GameObject& GameObject::CreateChild(std::string childName) {
    return AddChild(CreateDetached(services, std::move(childName)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> detached, const Preparation& beforeActivation) {
    RequirePlaceable(detached, services, "GameObject::AddChild under '" + Path() + "'");
    // Taken before the pointer is moved from; the object keeps its address when its ownership
    // changes hands.
    GameObject& child = *detached;
    child.Place(this, scene, std::move(detached));
    if (beforeActivation) beforeActivation(child);
    child.RefreshActive();
    return child;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!parent && !scene) {
        throw std::logic_error("GameObject::SetParent: '" + name +
                               "' is a detached root; place it with AddChild, AddRoot or Instantiate");
    }
    if (newParent == parent) return;
    if (newParent) {
        // Such a move would make a loop of parents, on which Path and IsDescendantOf would never
        // end.
        if (newParent == this || newParent->IsDescendantOf(*this)) {
            throw std::logic_error("GameObject::SetParent: '" + Path() +
                                   "' cannot move under its own subtree ('" + newParent->Path() + "')");
        }
        if (&newParent->services != &services) {
            throw std::logic_error("GameObject::SetParent: '" + Path() + "' and '" + newParent->Path() +
                                   "' belong to different worlds");
        }
        newParent->RequireChangeable("SetParent (new parent)");
    } else if (!scene) {
        throw std::logic_error("GameObject::SetParent: '" + Path() +
                               "' is in no scene, so it cannot become a root");
    }
    RequireChangeable("SetParent");
    // Must be read under the old parent, because the same local values give another world pose
    // under the new one.
    const Transform::WorldPose pose = transform.CaptureWorldPose();
    // A null parent means a root of the current scene. A detached new parent gives a null scene,
    // and the subtree then turns inactive.
    SceneRoots* newScene = newParent ? newParent->scene : scene;
    // Every check has passed by now, so a refused move leaves the tree untouched. Between the two
    // owners, the temporary pointer alone keeps this object alive.
    Place(newParent, newScene, TakeFromOwner());
    if (worldPositionStays) transform.RestoreWorldPose(pose);
    RefreshActive();
}

void GameObject::RequireChangeable(std::string_view operation) const {
    if (dying) {
        throw std::logic_error("GameObject::" + std::string(operation) + ": '" + Path() +
                               "' is being destroyed");
    }
}

void GameObject::Place(GameObject* newParent, SceneRoots* newScene, std::unique_ptr<GameObject> self) {
    parent = newParent;
    if (newParent) {
        newParent->children.Add(std::move(self));
    } else {
        // Without a parent, newScene must not be null; SetParent has already refused that case.
        newScene->roots.Add(std::move(self));
    }
    SetSceneInSubtree(newScene);
    transform.MarkWorldDirty();
}

// Without a parent, the object must be a root of a scene. The caller has to keep the result, since
// dropping it destroys this object. The scene field keeps its old value, which lets Place skip the
// subtree walk when the scene stays the same.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
    std::unique_ptr<GameObject> self = parent ? parent->children.Take(*this) : scene->roots.Take(*this);
    parent = nullptr;
    return self;
}

void GameObject::SetSceneInSubtree(SceneRoots* newScene) {
    // Relies on a subtree sharing one scene with its top node, so a match here means that nothing
    // below needs a change.
    if (scene == newScene) return;
    scene = newScene;
    for (std::size_t i = 0; i < children.Size(); ++i) children.At(i).SetSceneInSubtree(newScene);
}

bool GameObject::ParentActive() const {
    // Reads the parent's cached flag instead of walking up, so a parent must be refreshed before
    // its children. A detached root has no scene and counts as inactive.
    if (parent) return parent->activeInHierarchy;
    return scene && scene->IsLive();
}

void GameObject::RefreshActive() {
    ApplyActive(activeSelf && !dying && ParentActive());
}

void GameObject::ApplyActive(bool active) {
    // Also ends the walk early: when a parent goes inactive, a child with activeSelf false already
    // was, so its subtree is left alone.
    if (activeInHierarchy == active) return;
    // Set before the callbacks, so that code they run sees the new state.
    activeInHierarchy = active;
    // Callbacks may add components, move children or flip this object again; a flip means the nested
    // change has already brought everything to its own state.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (activeInHierarchy != active) return;
        if (active) {
            components[i]->Activate();
        } else {
            components[i]->Deactivate();
        }
    }
    // A snapshot, as callbacks may change the list. A child that has moved elsewhere is skipped,
    // because SetParent has already refreshed it there.
    for (GameObject* child : children.Snapshot()) {
        if (activeInHierarchy != active) return;
        if (child->parent == this) child->RefreshActive();
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::type_index type) {
    Component& added = *component;
    // The back-pointer, the time, ownership and registration all come before Activate, so the
    // component is fully attached when its callbacks run.
    added.gameObject = this;
    added.time = &services.GetTime();
    components.push_back(std::move(component));
    services.GetRegistry().Register(added, type);
    if (activeInHierarchy) added.Activate();
}

void GameObject::RemoveComponent(Component& component) {
    const auto found =
        std::find_if(components.begin(), components.end(),
                     [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
    // Erasing destroys the component, so the reference passed in dangles afterwards; a component
    // not owned here is ignored.
    if (found != components.end()) components.erase(found);
}

void GameObject::MarkDyingInSubtree() {
    // The whole subtree is marked before callbacks run, so none of them can move a dying object or
    // move another under it.
    dying = true;
    MarkDestroying();
    for (std::size_t i = 0; i < children.Size(); ++i) children.At(i).MarkDyingInSubtree();
}

void GameObject::RunOnDestroyInSubtree() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // A component that never awoke gets no OnDestroy.
        if (component.awoken && component.IsAlive()) component.RunOnDestroy();
    }
    for (GameObject* child : children.Snapshot()) child->RunOnDestroyInSubtree();
}

void GameObject::EndLifeInSubtree(std::exception_ptr& failure) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Each component has its own try, so one that throws does not stop the rest; only the
        // first failure is kept.
        try {
            components[i]->EndComponentLife();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    for (std::size_t i = 0; i < children.Size(); ++i) children.At(i).EndLifeInSubtree(failure);
    try {
        EndLife();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    // Teardown completes even when releasing what the objects owned throws; that failure is rethrown last.
    std::exception_ptr failure;
    MarkDyingInSubtree();
    try {
        // With dying set the activity computes to false, so this deactivates the subtree before
        // OnDestroy runs.
        RefreshActive();
    } catch (...) {
        failure = std::current_exception();
    }
    RunOnDestroyInSubtree();
    EndLifeInSubtree(failure);
    // This frees the object itself, so only the local failure may be used after it.
    TakeFromOwner().reset();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine

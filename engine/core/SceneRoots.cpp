/*
 * Keeps a scene's root objects and switches them on and off together. A new root is linked into
 * the scene first, then prepared by the optional callback, and only then activated.
 */
#include "engine/core/SceneRoots.h"

#include <exception>

#include "engine/core/Services.h"

namespace engine {

SceneRoots::SceneRoots(Services& services)
    : services(services), sequence(services.GetRegistry().AddScene(*this)) {}

SceneRoots::~SceneRoots() {
    roots.Clear();
    services.GetRegistry().RemoveScene(*this);
}

GameObject& SceneRoots::CreateRoot(std::string name) {
    return AddRoot(GameObject::CreateDetached(services, std::move(name)));
}

GameObject& SceneRoots::AddRoot(std::unique_ptr<GameObject> detached,
                                const GameObject::Preparation& beforeActivation) {
    GameObject::RequirePlaceable(detached, services, "SceneRoots::AddRoot");
    GameObject& root = *detached;
    root.Place(nullptr, this, std::move(detached));
    if (beforeActivation) beforeActivation(root);
    root.RefreshActive();
    return root;
}

void SceneRoots::SetLive(bool isLive) {
    if (live == isLive) return;
    live = isLive;
    // Iterates a copy, as activation may change the list; a root that has moved to another scene
    // or gained a parent is passed over.
    for (GameObject* root : roots.Snapshot()) {
        if (root->scene == this && !root->parent) root->RefreshActive();
    }
}

void SceneRoots::DestroyAllNow() {
    std::exception_ptr failure;
    while (!roots.Empty()) {
        try {
            roots.At(0).DestroyNow();
        } catch (...) {
            // Only the first failure is kept, to be rethrown once the list is empty.
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine

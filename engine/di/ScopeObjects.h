#pragma once

// The object hierarchy a scope's "from the hierarchy" bindings search: every object of a scene for a
// scene scope, an object's subtree for an object scope, nothing for the project scope.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRoots.h"

namespace engine::di {

class ScopeObjects {
public:
    static ScopeObjects None() { return ScopeObjects(nullptr, nullptr); }
    static ScopeObjects Scene(SceneRoots& scene) { return ScopeObjects(&scene, nullptr); }
    static ScopeObjects Subtree(GameObject& root) { return ScopeObjects(nullptr, &root); }

    bool Any() const { return scene || root; }

    // Every T, inactive objects included, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll() const {
        if (root) return root->GetComponentsInChildren<T>(true);
        std::vector<T*> found;
        if (!scene) return found;
        for (GameObject* each : scene->Roots()) {
            const std::vector<T*> below = each->GetComponentsInChildren<T>(true);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

private:
    ScopeObjects(SceneRoots* scene, GameObject* root) : scene(scene), root(root) {}

    SceneRoots* scene;
    GameObject* root;
};

}  // namespace engine::di

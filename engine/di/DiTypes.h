#pragma once

// The small value types of the container: type keys, binding options and products, scope objects and its error.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/TypeName.h"
#include "engine/di/Binding.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace engine::di {

// A bound type as the container keys it: cv-qualifiers dropped, with its readable name for messages.
struct TypeKey {
    std::type_index type;
    std::string (*name)();
};

template <class T>
TypeKey KeyOf() {
    using Bare = std::remove_cv_t<T>;
    return TypeKey{std::type_index(typeid(Bare)), &TypeName<Bare>};
}

// A failure of composition: a binding whose component is missing or doubled, a type bound twice, a
// type nothing binds, a dependency cycle. The message names the scope and the type.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}
};

// The options of the binding an installer has just made.
class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : binding(binding) {}

    // Made when the scope is built, even if nothing asks for it (component lookups always are).
    BindingOptions& ResolvedAtStartUp() {
        binding.MakeAtBuild();
        return *this;
    }

private:
    Binding& binding;
};

// What one binding provides once made: its objects (of the binding's own class; one unless a list), the
// handles that tell when bound components die, the instance the scope owns, and its roles.
struct BindingProduct {
    std::vector<void*> objects;
    // Parallel to objects for component bindings; empty for services and instances.
    std::vector<Ref<Object>> lives;
    std::shared_ptr<void> owned;
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    IDisposableService* disposable = nullptr;
};

// The object hierarchy a scope's "from the hierarchy" bindings search: every object of a scene for a
// scene scope, an object's subtree for an object scope, nothing for the project scope.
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

#pragma once

// A node of the scene hierarchy: name, tag, layer, active flag, its transform, and the components and
// children it owns (a scene owns its roots).

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InjectionNeeds.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneRoots;
class Services;

class GameObject : public Object {
public:
    // Runs on a tree that is placed but not yet active: Awake and OnEnable come after it.
    using Preparation = std::function<void(GameObject&)>;
    static constexpr std::string_view untagged = "Untagged";

    // A new object outside any scene, as a template builds it. A detached tree is inactive in the
    // hierarchy, so nothing awakes before it is placed (AddChild, SceneRoots::AddRoot, Instantiate).
    static std::unique_ptr<GameObject> CreateDetached(Services& services, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    // An index of the Layers table, 0..31.
    void SetLayer(int index);

    bool ActiveSelf() const { return activeSelf; }
    // Cached, and kept current whenever an ancestor or the scene changes.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs OnEnable or OnDisable over the subtree whose activity changes (and Awake where it is first).
    void SetActive(bool active);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Services& GetServices() const { return services; }
    // The scene whose hierarchy holds this object; null while detached.
    SceneRoots* GetScene() const { return scene; }
    // Names from the root down, "Root/Child/Leaf", for messages and lookups.
    std::string Path() const;

    GameObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.Size(); }
    GameObject& GetChild(std::size_t index) const { return children.At(index); }
    std::size_t SiblingIndex() const { return siblingIndex; }
    bool IsDescendantOf(const GameObject& ancestor) const;

    GameObject& CreateChild(std::string childName);
    // Places a detached tree as the last child, keeping its local values.
    GameObject& AddChild(std::unique_ptr<GameObject> detached, const Preparation& beforeActivation = {});
    // Null makes it a root of its scene. Moving under its own subtree or while being destroyed is an error.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // Awake and OnEnable run at once when the object is active in the hierarchy; on an inactive object
    // they wait until it first becomes active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // The first component on this object (not its children or parents) that is a T: its class, a base
    // class or an interface it implements.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its subtree depth-first in order; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components.size(); }
    Component& GetComponentAt(std::size_t index) const;

private:
    friend class SceneRoots;
    friend class ObjectList;
    friend class Component;
    friend class ObjectRegistry;

    GameObject(Services& services, std::string name);

    void AttachComponent(std::unique_ptr<Component> component, std::type_index type);
    void RemoveComponent(Component& component);

    // Recomputes the cached activity from the parent (or the scene) and runs the callbacks.
    void RefreshActive();
    bool ParentActive() const;
    void ApplyActive(bool active);
    static void RequirePlaceable(const std::unique_ptr<GameObject>& detached, Services& services,
                                 std::string_view where);
    void Place(GameObject* newParent, SceneRoots* newScene, std::unique_ptr<GameObject> self);
    void SetSceneInSubtree(SceneRoots* newScene);
    std::unique_ptr<GameObject> TakeFromOwner();
    void RequireChangeable(std::string_view operation) const;

    // End-of-frame destruction of this subtree.
    void DestroyNow();
    void MarkDyingInSubtree();
    void RunOnDestroyInSubtree();
    void EndLifeInSubtree(std::exception_ptr& failure);

    template <class T>
    void CollectInSubtree(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Services& services;
    std::string name;
    std::string tag{untagged};
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    GameObject* parent = nullptr;
    SceneRoots* scene = nullptr;
    std::size_t siblingIndex = 0;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    ObjectList children;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (NamesItsNeeds<T>) component->injectionNeeds = &InjectionNeedsOf<T>;
    AttachComponent(std::move(component), std::type_index(typeid(T)));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    static_assert(std::is_polymorphic_v<T>, "GetComponent<T>: T must be a component class or interface");
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
void GameObject::CollectInSubtree(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0; i < children.Size(); ++i) {
        children.At(i).CollectInSubtree(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInSubtree(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInSubtree(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* current = this; current; current = current->parent) {
        if (!includeInactive && !current->activeInHierarchy) continue;
        if (auto* found = current->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

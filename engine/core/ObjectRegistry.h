#pragma once

// The live components and scenes of one world: per-type indexes for finding components in hierarchy
// order, the lists of each per-frame phase, the queue of components waiting for Start, and the queue of
// deferred destruction. The frame loop drives it; components and objects register themselves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTypeIndex.h"
#include "engine/core/Phase.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Object;
class SceneRoots;

class ObjectRegistry {
public:
    ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // Scenes, in the order they were made.
    std::uint64_t AddScene(SceneRoots& scene);
    void RemoveScene(SceneRoots& scene);
    const std::vector<SceneRoots*>& Scenes() const { return scenes; }
    // Where objects instantiated without a parent go (the active scene).
    SceneRoots* DefaultScene() const { return defaultScene; }
    void SetDefaultScene(SceneRoots* scene) { defaultScene = scene; }

    void Register(Component& component, std::type_index concreteType);
    void Unregister(Component& component);
    void EnterPhases(Component& component);
    void LeavePhases(Component& component);
    void QueueStart(Component& component);

    // Start of every component queued before this call; ones enabled meanwhile wait for the next run.
    void RunStarts();
    void RunPhase(Phase phase);

    // Destroy is deferred to RunDestroys; asking twice is harmless.
    void QueueDestroy(Object& target);
    // Destroys what was queued, including what the destroy callbacks queue meanwhile.
    void RunDestroys();

    // Reaches every active and enabled component of the live scenes, in hierarchy order.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Every component that is a T on an object active in the hierarchy (or, when asked, on any object)
    // of a live scene, in hierarchy order. The component's own enabled flag does not matter.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // The first active object of the live scenes with this tag, in hierarchy order; null if none.
    GameObject* FindWithTag(std::string_view tag) const;

    std::size_t ComponentCount() const { return typeIndex.Count(); }

private:
    std::vector<Component*> CollectInHierarchyOrder(std::type_index query, ComponentTypeIndex::Probe probe,
                                                    bool includeInactive) const;
    std::vector<Ref<Component>> ActiveComponentsInHierarchyOrder() const;
    void Broadcast(const std::function<void(Component&)>& run) const;
    static std::size_t SlotOf(Phase phase);

    ComponentTypeIndex typeIndex;
    std::array<PhaseList, 3> phaseLists;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<SceneRoots*> scenes;
    SceneRoots* defaultScene = nullptr;
    std::uint64_t nextSceneSequence = 0;
};

template <class T>
std::vector<T*> ObjectRegistry::FindObjectsOfType(bool includeInactive) const {
    const auto probe = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    std::vector<T*> found;
    for (Component* component : CollectInHierarchyOrder(std::type_index(typeid(T)), probe, includeInactive)) {
        found.push_back(dynamic_cast<T*>(component));
    }
    return found;
}

template <class T>
T* ObjectRegistry::FindObjectOfType(bool includeInactive) const {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine

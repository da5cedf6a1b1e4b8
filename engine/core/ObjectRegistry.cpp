/*
 * Tracks a world's scenes and components and runs their queued and per-frame work. Register puts a
 * component in the type index, EnterPhases adds it to the lists that RunPhase runs, and Unregister
 * undoes both. Starts and destroys wait in queues of Ref handles, so a target that dies while
 * waiting is skipped. Searches and broadcasts visit the scenes in the order they were added and
 * pass over those that are not live.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/SceneRoots.h"

namespace engine {

namespace {

// A phase's position here is also its index in phaseLists and in a component's phaseSlots, so the
// three must stay in step.
constexpr std::array<Phase, 3> phaseOrder{Phase::FixedUpdate, Phase::Update, Phase::LateUpdate};

void CollectActiveComponents(const GameObject& object, std::vector<Ref<Component>>& found) {
    // An inactive object ends the descent, so its whole subtree is skipped.
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.IsActiveAndEnabled()) found.emplace_back(component);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActiveComponents(object.GetChild(i), found);
}

// Depth first, parent before children, so the first match in hierarchy order ends the search.
GameObject* FindTagged(GameObject& object, std::string_view tag) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.CompareTag(tag)) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindTagged(object.GetChild(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

ObjectRegistry::ObjectRegistry()
    : phaseLists{PhaseList(phaseOrder[0], 0), PhaseList(phaseOrder[1], 1), PhaseList(phaseOrder[2], 2)} {}

// The returned number keeps growing and is not reused after RemoveScene, unlike a position in the
// list.
std::uint64_t ObjectRegistry::AddScene(SceneRoots& scene) {
    scenes.push_back(&scene);
    return nextSceneSequence++;
}

void ObjectRegistry::RemoveScene(SceneRoots& scene) {
    scenes.erase(std::remove(scenes.begin(), scenes.end(), &scene), scenes.end());
    if (defaultScene == &scene) defaultScene = nullptr;
}

// Matches a whole value, not a bit: None or a combination such as Update | LateUpdate throws.
std::size_t ObjectRegistry::SlotOf(Phase phase) {
    const auto found = std::find(phaseOrder.begin(), phaseOrder.end(), phase);
    if (found == phaseOrder.end())
        throw std::invalid_argument("ObjectRegistry: not a single per-frame phase");
    return static_cast<std::size_t>(found - phaseOrder.begin());
}

void ObjectRegistry::Register(Component& component, std::type_index concreteType) {
    typeIndex.Add(component, concreteType);
    component.registered = true;
}

void ObjectRegistry::Unregister(Component& component) {
    if (!component.registered) return;
    // The phase lists hold raw pointers, so the component must leave them before it can be freed.
    LeavePhases(component);
    typeIndex.Remove(component);
    component.registered = false;
}

void ObjectRegistry::EnterPhases(Component& component) {
    for (std::size_t i = 0; i < phaseOrder.size(); ++i) {
        // A negative slot means the component is not in that list, which makes repeated calls
        // harmless. Phases of Update | LateUpdate join lists 1 and 2.
        if (HasPhase(component.phases, phaseOrder[i]) && component.phaseSlots[i] < 0)
            phaseLists[i].Add(component);
    }
}

void ObjectRegistry::LeavePhases(Component& component) {
    for (std::size_t i = 0; i < phaseOrder.size(); ++i) {
        if (component.phaseSlots[i] >= 0) phaseLists[i].Remove(component);
    }
}

void ObjectRegistry::QueueStart(Component& component) {
    if (component.startQueued) return;
    component.startQueued = true;
    startQueue.emplace_back(component);
}

// Swapping the queue out first sends whatever a Start queues into the new startQueue, and keeps
// that growth from disturbing this loop.
void ObjectRegistry::RunStarts() {
    // Start reports its own failure, so one failing component never holds back the others.
    std::vector<Ref<Component>> batch = std::exchange(startQueue, {});
    for (const Ref<Component>& queued : batch) {
        Component* component = queued.Get();
        if (!component) continue;
        // Cleared before the call, so a QueueStart for this component during its own start is
        // accepted instead of dropped.
        component->startQueued = false;
        component->RunStart();
    }
}

void ObjectRegistry::RunPhase(Phase phase) {
    phaseLists[SlotOf(phase)].Run();
}

void ObjectRegistry::QueueDestroy(Object& target) {
    if (target.IsDestroying()) return;
    target.MarkDestroying();
    destroyQueue.emplace_back(target);
}

void ObjectRegistry::RunDestroys() {
    // Indexed, with the size read again each round, because DestroyNow may queue more targets and
    // reallocate the vector.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        Object* target = destroyQueue[i].Get();
        if (!target) continue;
        // The cast below relies on each queued Object being either a GameObject or a Component.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            object->DestroyNow();
        } else {
            static_cast<Component*>(target)->DestroyNow();
        }
    }
    destroyQueue.clear();
}

// Returns handles instead of pointers because the callbacks run from this list may destroy
// components further along it.
std::vector<Ref<Component>> ObjectRegistry::ActiveComponentsInHierarchyOrder() const {
    std::vector<Ref<Component>> found;
    for (const SceneRoots* scene : scenes) {
        if (!scene->IsLive()) continue;
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            CollectActiveComponents(scene->GetRoot(i), found);
    }
    return found;
}

void ObjectRegistry::Broadcast(const std::function<void(Component&)>& run) const {
    // Each call reports its own failure, so every component hears it.
    for (const auto& component : ActiveComponentsInHierarchyOrder()) {
        // Tested just before the call, so a component destroyed by an earlier callback is passed
        // over.
        if (component) run(*component);
    }
}

void ObjectRegistry::BroadcastApplicationPause(bool paused) {
    Broadcast([paused](Component& component) { component.RunApplicationPause(paused); });
}

void ObjectRegistry::BroadcastApplicationQuit() {
    Broadcast([](Component& component) { component.RunApplicationQuit(); });
}

std::vector<Component*> ObjectRegistry::CollectInHierarchyOrder(std::type_index query,
                                                                ComponentTypeIndex::Probe probe,
                                                                bool includeInactive) const {
    std::vector<Component*> candidates;
    typeIndex.Collect(query, probe, candidates);
    // By default the object must be active in the hierarchy; with includeInactive, it only needs
    // to belong to a live scene.
    std::erase_if(candidates, [includeInactive](Component* component) {
        const GameObject& object = component->GetGameObject();
        if (!includeInactive) return !object.ActiveInHierarchy();
        return !object.GetScene() || !object.GetScene()->IsLive();
    });
    // The order found in the type index is not relied on, so sorting comes last, on the reduced
    // list.
    SortInHierarchyOrder(candidates);
    return candidates;
}

GameObject* ObjectRegistry::FindWithTag(std::string_view tag) const {
    for (const SceneRoots* scene : scenes) {
        if (!scene->IsLive()) continue;
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (GameObject* found = FindTagged(scene->GetRoot(i), tag)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine

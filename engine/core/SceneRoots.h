#pragma once

// The ordered root objects of one scene and whether the scene is live: only a live scene's objects are
// active in the hierarchy, so a scene can be filled (and injected) before anything in it awakes. The
// scene floor's Scene builds on this; the registry orders scenes by when their SceneRoots was made.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectList.h"

namespace engine {

class Services;

class SceneRoots {
public:
    explicit SceneRoots(Services& services);
    SceneRoots(const SceneRoots&) = delete;
    SceneRoots& operator=(const SceneRoots&) = delete;
    // Objects still here are freed without callbacks; their handles turn false.
    virtual ~SceneRoots();

    Services& GetServices() const { return services; }

    GameObject& CreateRoot(std::string name);
    // Places a detached tree as the last root, keeping its values.
    GameObject& AddRoot(std::unique_ptr<GameObject> detached,
                        const GameObject::Preparation& beforeActivation = {});
    std::size_t RootCount() const { return roots.Size(); }
    GameObject& GetRoot(std::size_t index) const { return roots.At(index); }
    std::vector<GameObject*> Roots() const { return roots.Snapshot(); }

    bool IsLive() const { return live; }
    // Going live activates the roots top-down (Awake, OnEnable); leaving deactivates them (OnDisable).
    void SetLive(bool isLive);

    // Destroys every object at once (OnDisable, OnDestroy, handles false, disposables released): the
    // end of an unload or of the world. Objects made meanwhile go too.
    void DestroyAllNow();

    // Creation order among the world's scenes: the scene part of hierarchy order.
    std::uint64_t Sequence() const { return sequence; }

private:
    friend class GameObject;

    Services& services;
    ObjectList roots;
    bool live = false;
    std::uint64_t sequence;
};

}  // namespace engine

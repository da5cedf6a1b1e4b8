#pragma once

// One scene of the running world: a name, a build index, its root objects in order, and its state
// (loading, loaded, unloading). The SceneManager makes and ends scenes.

#include <string>

#include "engine/core/SceneRoots.h"

namespace engine {

class GameObject;
class Services;

class Scene : public SceneRoots {
public:
    enum class State { Loading, Loaded, Unloading };

    Scene(Services& services, std::string name, int buildIndex);

    const std::string& Name() const { return name; }
    // Its position in the game's scene list; -1 for a scene that has none.
    int BuildIndex() const { return buildIndex; }
    State GetState() const { return state; }
    bool IsLoaded() const { return state == State::Loaded; }

private:
    friend class SceneManager;

    std::string name;
    int buildIndex;
    State state = State::Loading;
};

// The scene whose hierarchy holds the object; null while it is detached.
Scene* SceneOf(const GameObject& object);

}  // namespace engine

/*
 * Builds a scene and finds the scene an object belongs to.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Services& services, std::string name, int buildIndex)
    : SceneRoots(services), name(std::move(name)), buildIndex(buildIndex) {}

Scene* SceneOf(const GameObject& object) {
    // The cast yields null for a null pointer and for roots that are not a Scene.
    return dynamic_cast<Scene*>(object.GetScene());
}

}  // namespace engine

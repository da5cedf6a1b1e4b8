/*
 * Turns an object path into a screen point in two steps: a search through the loaded scenes, then
 * a projection by the main camera. The first match in scene order and root order is the only one
 * considered.
 */
#include "app/src/SceneObjectPathResolver.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace dronegame {
namespace {

const engine::GameObject* FindInScene(const engine::Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    // "Level/Depot/Door" splits into "Level" and "Depot/Door". Without a slash, find gives npos
    // and substr returns the whole path as the root's name.
    const std::string_view rootName = path.substr(0, slash);
    for (const engine::GameObject* root : scene.Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so one that lacks the child path is passed over and the search
        // goes on.
        if (const engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

const engine::GameObject* FindObject(const engine::SceneManager& scenes, std::string_view path) {
    for (const engine::Scene* scene : scenes.LoadedScenes()) {
        if (const engine::GameObject* found = FindInScene(*scene, path)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<engine::Vector2> SceneObjectPathResolver::ScreenPointOf(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    const engine::GameObject* object = FindObject(scenes, path);
    // A UI element's place on the screen is its rectangle's, which its canvas resolver gives.
    if (object == nullptr || object->GetComponent<engine::RectTransform>() != nullptr) return std::nullopt;
    const engine::Camera* camera = engine::Camera::Main(services);
    if (camera == nullptr) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
    // Written as a negated comparison so that a NaN depth is refused along with zero and negative
    // ones.
    if (!(screen.z > 0.0f)) return std::nullopt;
    return engine::Vector2{screen.x, screen.y};
}

}  // namespace dronegame

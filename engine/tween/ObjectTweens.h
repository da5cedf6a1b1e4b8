#pragma once

// Ends every tween of a game object in one call: those on its transform and on its components (a
// rect transform, a canvas group, a graphic, a renderer's materials), and any other whose target is
// the object or one of its components, by key or by the life it watches. Tweens its components made
// without a target are not its own; they end with the component that made them.
//   Tween::KillAll(unit.GetGameObject());

#include <cstddef>

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::Tween {

// Without completing, values stay where they stand; returns how many tweens were killed.
std::size_t KillAll(GameObject& object, bool complete = false);

}  // namespace engine::Tween

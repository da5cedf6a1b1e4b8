#pragma once

// The tweens of one game object. They play in the object's own world, whichever world is current,
// and Tween::KillAll ends them all in one call: those on its transform and on its components (a rect
// transform, a canvas group, a graphic, a renderer's materials), and any other whose target is the
// object or one of its components, by key or by the life it watches. Tweens its components made
// without a target are not its own; they end with the component that made them.
//   Tween::KillAll(unit.GetGameObject());

#include <cstddef>

#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::Tween {

// The runner of the object's world; the current one for an object of services without a world.
TweenRunner& TweenRunnerOf(const GameObject& object);

// Makes a tween of the object (make() creates it) on the runner of the object's world.
template <class Make>
TweenHandle MakeFor(const GameObject& object, Make&& make) {
    const CurrentTweenRunnerScope runner(TweenRunnerOf(object));
    return make();
}

// Without completing, values stay where they stand; returns how many tweens were killed.
std::size_t KillAll(GameObject& object, bool complete = false);

}  // namespace engine::Tween

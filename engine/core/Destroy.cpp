/*
 * Queues objects and components with their registry for later destruction; nothing is torn down
 * here.
 */
#include "engine/core/Destroy.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace engine {

void Destroy(GameObject& object) {
    // A child passes by its parent and a scene's root by its scene.
    if (!object.Parent() && !object.GetScene()) {
        throw std::logic_error("Destroy: '" + object.Name() + "' is a detached root; its owner frees it");
    }
    object.GetServices().GetRegistry().QueueDestroy(object);
}

void Destroy(Component& component) {
    component.GetServices().GetRegistry().QueueDestroy(component);
}

}  // namespace engine

/*
 * Registers two context components without a lambda, so their only fields are those the classes
 * describe themselves.
 */
#include "engine/content/ContainerComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/SceneContext.h"

namespace engine {

void RegisterContainerComponents(ComponentRegistry& registry) {
    registry.Register<di::SceneContext>("SceneContext");
    registry.Register<di::GameObjectContext>("GameObjectContext");
}

}  // namespace engine

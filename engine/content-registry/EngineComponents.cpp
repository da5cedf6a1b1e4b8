#include "engine/content-registry/EngineComponents.h"

#include "engine/content-registry/AnimationComponents.h"
#include "engine/content-registry/CameraComponents.h"
#include "engine/content-registry/NavigationComponents.h"
#include "engine/content-registry/PhysicsComponents.h"
#include "engine/content-registry/UIComponents.h"
#include "engine/content-registry/VisualComponents.h"
#include "engine/content/ContainerComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterContainerComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterVisualComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterCameraComponents(registry);
    RegisterUIComponents(registry);
}

}  // namespace engine

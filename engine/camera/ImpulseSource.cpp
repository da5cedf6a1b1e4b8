#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

namespace engine {

void ImpulseSource::GenerateImpulse(float force) {
    GenerateImpulseAt(GetTransform().Position(), force);
}

void ImpulseSource::GenerateImpulseAt(Vector3 position, float force) {
    Services& services = GetServices();
    services.Require<CameraSystem>().Impulses().Add(definition, position, force,
                                                    services.GetTime().TimeSinceStart());
}

}  // namespace engine

/*
 * Turns a request for a shake into an entry in the camera system's impulse manager, made of this
 * source's definition, a position and a force.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void ImpulseSource::GenerateImpulse(float force) {
    GenerateImpulseAt(GetTransform().Position(), force);
}

void ImpulseSource::GenerateImpulseAt(Vector3 position, float force) {
    Services& services = GetServices();
    // Stamped from the same clock that ImpulseListener samples with, so the difference between the
    // two is the impulse's age.
    services.Require<CameraSystem>().Impulses().Add(definition, position, force,
                                                    services.GetTime().TimeSinceStart());
}

void ImpulseSource::DescribeFields(FieldTable<ImpulseSource>& table) {
    table.Property("definition", &ImpulseSource::Definition, &ImpulseSource::SetDefinition);
}

}  // namespace engine

/*
 * Lists an impulse's eight tunable values for the field table, each under the string name it is
 * looked up by; Duration has no entry, being computed from sustainTime and decayTime.
 */
#include "engine/camera/CameraTypes.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void ImpulseDefinition::DescribeFields(FieldTable<ImpulseDefinition>& table) {
    table.Field("amplitude", &ImpulseDefinition::amplitude)
        .Field("rotationAmplitudeDegrees", &ImpulseDefinition::rotationAmplitudeDegrees)
        .Field("frequency", &ImpulseDefinition::frequency)
        .Field("direction", &ImpulseDefinition::direction)
        .Field("sustainTime", &ImpulseDefinition::sustainTime)
        .Field("decayTime", &ImpulseDefinition::decayTime)
        .Field("impactRadius", &ImpulseDefinition::impactRadius)
        .Field("dissipationDistance", &ImpulseDefinition::dissipationDistance);
}

}  // namespace engine

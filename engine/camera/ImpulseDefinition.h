#pragma once

// The shake one impulse gives, at force 1: a sine of `frequency` along `direction` (and a pitch and
// roll wobble) that holds full strength for `sustainTime`, then fades to exactly zero over `decayTime`.
// Listeners farther than `impactRadius` from where it was generated feel less of it, none beyond the
// radius plus `dissipationDistance`.

#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ImpulseDefinition {
    static void DescribeFields(FieldTable<ImpulseDefinition>& table);

    float amplitude = 0.2f;
    float rotationAmplitudeDegrees = 1.0f;
    float frequency = 10.0f;
    Vector3 direction = Vector3::down;
    float sustainTime = 0.05f;
    float decayTime = 0.3f;
    float impactRadius = Mathf::Infinity;
    float dissipationDistance = 100.0f;

    float Duration() const { return sustainTime + decayTime; }
};

}  // namespace engine

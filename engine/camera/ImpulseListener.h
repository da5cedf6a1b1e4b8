#pragma once

// Put beside a virtual camera: the impulses under way shake the view that camera gives (scaled by
// `gain`), without moving the virtual camera itself.

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class ImpulseListener : public Component {
public:
    static void DescribeFields(FieldTable<ImpulseListener>& table);

    float Gain() const { return gain; }
    void SetGain(float value) { gain = value; }

    // Adds the shake at the state's position to its corrections.
    void Apply(CameraState& state) const;

private:
    float gain = 1.0f;
};

}  // namespace engine

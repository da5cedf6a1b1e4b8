/*
 * Samples the summed impulse signal at the camera state's own position and time, then folds it
 * into the state's corrections.
 */
#include "engine/camera/ImpulseListener.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void ImpulseListener::Apply(CameraState& state) const {
    Services& services = GetServices();
    const ImpulseSignal signal = services.Require<CameraSystem>().Impulses().SignalAt(
        state.position, services.GetTime().TimeSinceStart(), gain);
    state.positionCorrection += signal.position;
    // Multiplying on the right keeps a correction already present and adds the shake's turn within
    // it.
    state.rotationCorrection = state.rotationCorrection * signal.rotation;
}

void ImpulseListener::DescribeFields(FieldTable<ImpulseListener>& table) {
    table.Property("gain", &ImpulseListener::Gain, &ImpulseListener::SetGain);
}

}  // namespace engine

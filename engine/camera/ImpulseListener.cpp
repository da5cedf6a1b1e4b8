#include "engine/camera/ImpulseListener.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Services.h"

namespace engine {

void ImpulseListener::Apply(CameraState& state) const {
    Services& services = GetServices();
    const ImpulseSignal signal = services.Require<CameraSystem>().Impulses().SignalAt(
        state.position, services.GetTime().TimeSinceStart(), gain);
    state.positionCorrection += signal.position;
    state.rotationCorrection = state.rotationCorrection * signal.rotation;
}

}  // namespace engine

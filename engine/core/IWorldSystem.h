#pragma once

// A part of the engine that takes part in the world's frame loop (physics, navigation, animation, the
// camera rig, rendering, UI input, routines, tweens, the container's ticks). It lives on this floor so
// that the floors below the scene can implement it too; the world calls registered systems in
// registration order at each hook, in the frame order documented on World::Step.

namespace engine {

class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;

    virtual void OnInput() {}
    // Once per physics step, after the FixedUpdate callbacks.
    virtual void OnPhysicsSimulate(float fixedDeltaTime) { static_cast<void>(fixedDeltaTime); }
    // Once per physics step, after every system's simulation.
    virtual void OnPhysicsTriggers() {}
    // Before the components' Update.
    virtual void OnContainerTick() {}
    // After the scheduler's due actions.
    virtual void OnRoutines() {}
    virtual void OnTweens() {}
    virtual void OnNavigation() {}
    virtual void OnAnimation() {}
    virtual void OnInverseKinematics() {}
    // After the components' LateUpdate.
    virtual void OnCameraRig() {}
    virtual void OnAfterCameraRig() {}
    virtual void OnRender() {}
};

}  // namespace engine

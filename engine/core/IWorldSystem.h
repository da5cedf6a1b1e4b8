#pragma once

// A part of the engine that takes part in the world's frame loop. It lives on this floor so that the
// floors below the scene can implement it too. The hooks are the stages of one frame, named for when
// they run, not for who uses them; the world calls every registered system at each stage, in
// registration order, in the frame order documented on World::Step.

namespace engine {

class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;

    // First thing in a frame, before Start: gathering input.
    virtual void OnEarlyUpdate() {}
    // Once per fixed step, after the FixedUpdate callbacks: the simulation.
    virtual void OnFixedStep(float fixedDeltaTime) { static_cast<void>(fixedDeltaTime); }
    // Once per fixed step, after every system's OnFixedStep: reporting what the step found.
    virtual void OnAfterFixedStep() {}
    // Before the components' Update.
    virtual void OnPreUpdate() {}
    // After the components' Update and the scheduler's due actions. The world's own routines and
    // tweens come first: it registers them before any other system.
    virtual void OnUpdate() {}
    // After every system's OnUpdate: corrections of what the update stage produced.
    virtual void OnAfterUpdate() {}
    // After the components' LateUpdate.
    virtual void OnLateUpdate() {}
    // After every system's OnLateUpdate.
    virtual void OnAfterLateUpdate() {}
    virtual void OnRender() {}
};

}  // namespace engine

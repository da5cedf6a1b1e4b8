#pragma once

// How a collider moves: not at all, only where it is put, or by the simulation.

namespace engine {

enum class MotionType {
    // No rigid body: placed by the caller, never simulated, never paired with another static collider.
    Static,
    // A rigid body moved only by SetPose; it pushes dynamic bodies and takes part in trigger events.
    Kinematic,
    // A rigid body moved by forces, gravity and contacts.
    Dynamic,
};

}  // namespace engine

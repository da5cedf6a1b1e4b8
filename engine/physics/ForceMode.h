#pragma once

// How AddForce and AddTorque apply their vector to a dynamic body.

namespace engine {

enum class ForceMode {
    // Newtons (newton-metres), acting over the next step; depends on mass.
    Force,
    // Metres per second squared over the next step; ignores mass.
    Acceleration,
    // Newton-seconds at once; depends on mass.
    Impulse,
    // Metres per second (radians per second) added at once; ignores mass.
    VelocityChange,
};

}  // namespace engine

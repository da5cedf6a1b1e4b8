#pragma once

#include <stdexcept>

namespace engine {

// The feedback patterns the device's haptics can play.
enum class HapticKind { LightImpact, SoftImpact };

// Raised by a haptics call that the device could not carry out.
class HapticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Plays the pattern; throws HapticsError when the device fails to.
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace engine

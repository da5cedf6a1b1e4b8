#pragma once

// Haptic feedback for the player's actions, when the vibration switch is on.

#include "engine/platform/IHaptics.h"

namespace Game::Scripts::Infrastructure {

class IVibrationController {
public:
    virtual ~IVibrationController() = default;

    // Plays the pattern unless vibration is off or the last one was less than 0.1 s of game time ago.
    virtual void Vibrate(engine::HapticKind kind) = 0;
};

}  // namespace Game::Scripts::Infrastructure

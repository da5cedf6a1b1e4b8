#pragma once

// The vibration service: the saved vibration switch and a 0.1 s gate on scaled time in front of the
// device's haptics; a failing haptics call is ignored.

#include "engine/core/Time.h"
#include "engine/platform/IHaptics.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/IVibrationController.h"

namespace Game::Scripts::Infrastructure {

class VibrationController final : public IVibrationController {
public:
    static constexpr double MinimumInterval = 0.1;

    void Construct(const IPlayerDataController& dataController, engine::IHaptics& haptics,
                   const engine::Time& time);

    void Vibrate(engine::HapticKind kind) override;

private:
    const IPlayerDataController* _dataController = nullptr;
    engine::IHaptics* _haptics = nullptr;
    const engine::Time* _time = nullptr;
    // Scaled seconds since start-up of the last haptic played.
    double _lastTimeUse = 0.0;
};

}  // namespace Game::Scripts::Infrastructure

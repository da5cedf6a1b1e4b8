#include "foundation/sound/VibrationController.h"

#include <exception>

namespace Game::Scripts::Infrastructure {

namespace {

// Frame times such as 1/60 do not add up exactly to 0.1; a gap short of it by rounding only still counts,
// so calls every frame at 60 frames per second play every 6th frame.
constexpr double gateTolerance = 1e-6;

}  // namespace

void VibrationController::Construct(const IPlayerDataController& dataController, engine::IHaptics& haptics,
                                    const engine::Time& time) {
    _dataController = &dataController;
    _haptics = &haptics;
    _time = &time;
}

void VibrationController::Vibrate(engine::HapticKind kind) {
    if (!_dataController->Data().isVibrationOn) return;
    const double now = _time->TimeSinceStart();
    if (_lastTimeUse + MinimumInterval > now + gateTolerance) return;
    try {
        _haptics->Play(kind);
    } catch (const std::exception&) {
        // Feedback is optional: a device that cannot play it must not stop the shot or the choice.
        return;
    }
    _lastTimeUse = now;
}

}  // namespace Game::Scripts::Infrastructure

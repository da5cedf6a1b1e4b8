/*
 * Drives a dolly cart through timed speed steps with one routine. Start records the cart's speed
 * and holds it still until StartTimings launches the schedule, which may also happen before Start.
 */
#include "drone/camera/TimeRegulator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"

namespace Game::Scripts {

void TimeRegulator::DescribeFields(engine::FieldTable<TimeRegulator>& t) {
    t.Field("timers", &TimeRegulator::timers)
        .Field("velo", &TimeRegulator::velo)
        .Field("_path", &TimeRegulator::_path);
}

void TimeRegulator::Start() {
    if (!_path) {
        engine::Log::Error("TimeRegulator on '" + GetGameObject().Path() + "' has no dolly cart (_path)");
        return;
    }
    _defaultSpeed = _path->Speed();
    // A schedule started before this start already set the first step's speed.
    if (!_scheduleStarted) _path->SetSpeed(0.0f);
}

// The old routine is stopped first, so two schedules never set the cart's speed in turn; the
// dropped run does not announce its end.
void TimeRegulator::StartTimings() {
    _scheduleStarted = true;
    if (!_timings.IsEmpty()) engine::StopRoutine(*this, _timings);
    _timings = engine::StartRoutine(*this, Timings());
}

// Timers {2, 3} with speeds {1, 4} run the cart at 1 for 2 s, then at 4 for 3 s, and announce the
// end after 5 s. The last speed stays on the cart afterwards. With no timers, start and end are
// announced back to back.
engine::Routine TimeRegulator::Timings() {
    if (velo.size() < timers.size()) ReportMissingSpeeds();
    _onStartPath.Execute();
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (_path && i < velo.size()) _path->SetSpeed(velo[i]);
        co_await engine::WaitForSeconds{timers[i]};
    }
    _onEndPath.Execute();
}

void TimeRegulator::ReportMissingSpeeds() const {
    engine::Log::Error("TimeRegulator on '" + GetGameObject().Path() + "' has " +
                       std::to_string(timers.size()) + " timers but only " + std::to_string(velo.size()) +
                       " speeds (velo); the steps without one keep the cart's speed");
}

}  // namespace Game::Scripts

#pragma once

// The intro schedule: at each step it gives the start dolly cart that step's speed and waits that
// step's seconds (scaled time), announcing the start and the end of the whole path.

#include <vector>

#include "engine/camera/DollyCart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/Unit.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTypes.h"

namespace Game::Scripts {

class TimeRegulator final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<TimeRegulator>& t);

    // Seconds per step.
    std::vector<float> timers;
    // Cart speed per step; at least as many as timers.
    std::vector<float> velo;
    engine::Ref<engine::DollyCart> _path;

    const engine::IObservable<engine::Unit>& OnStartPath() const { return _onStartPath; }
    const engine::IObservable<engine::Unit>& OnEndPath() const { return _onEndPath; }

    // Runs the schedule from its first step; a schedule still running is dropped first.
    void StartTimings();

    // The cart's authored speed, taken at start.
    float DefaultSpeed() const { return _defaultSpeed; }

protected:
    void Start() override;

private:
    engine::Routine Timings();
    // Speeds missing for a step keep the cart's speed; said once per run, naming the object.
    void ReportMissingSpeeds() const;

    engine::ReactiveCommand<> _onStartPath;
    engine::ReactiveCommand<> _onEndPath;
    float _defaultSpeed = 0.0f;
    bool _scheduleStarted = false;
    engine::RoutineHandle _timings;
};

}  // namespace Game::Scripts

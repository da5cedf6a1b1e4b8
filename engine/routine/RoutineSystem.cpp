/*
 * Feeds the world's clock to the runner: Runner and OnUpdate both first pass on the time gained
 * since the frame last seen, so whichever comes first in a frame opens it.
 */
#include "engine/routine/RoutineSystem.h"

#include <utility>

namespace engine {

RoutineSystem::RoutineSystem(const Time& time)
    : time(time),
      frame(time.FrameCount()),
      scaledTime(time.TimeSinceStart()),
      unscaledTime(time.UnscaledTimeSinceStart()) {}

RoutineSystem::RoutineSystem(const Time& time, std::shared_ptr<const IRealClock> realClock)
    : time(time),
      runner(std::move(realClock)),
      frame(time.FrameCount()),
      scaledTime(time.TimeSinceStart()),
      unscaledTime(time.UnscaledTimeSinceStart()) {}

RoutineRunner& RoutineSystem::Runner() {
    CatchUpWithTheWorldClock();
    return runner;
}

void RoutineSystem::OnUpdate() {
    CatchUpWithTheWorldClock();
    runner.ResumeDue();
}

void RoutineSystem::CatchUpWithTheWorldClock() {
    // Opens a world frame once. A routine that calls Runner during ResumeDue returns here and so
    // does not reach BeginFrame, which throws inside a routine.
    if (time.FrameCount() == frame) return;
    // Deltas from the double clocks, so long runs add no float rounding.
    runner.BeginFrame(time.TimeSinceStart() - scaledTime, time.UnscaledTimeSinceStart() - unscaledTime);
    frame = time.FrameCount();
    scaledTime = time.TimeSinceStart();
    unscaledTime = time.UnscaledTimeSinceStart();
}

}  // namespace engine

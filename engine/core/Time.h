#pragma once

// The clocks of one running world: scaled and unscaled frame time, the time scale, the fixed physics
// step and the frame counter. The world's frame loop advances it; everything else reads it.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    // Scaled seconds of this frame; inside a physics step, the fixed step.
    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : scaledDeltaSeconds; }
    float UnscaledDeltaTime() const { return unscaledDeltaSeconds; }
    // Seconds since the world started (doubles, so long runs keep their precision).
    double TimeSinceStart() const { return scaledNow; }
    double UnscaledTimeSinceStart() const { return unscaledNow; }

    float TimeScale() const { return timeScale; }
    // 0 freezes scaled time and runs no physics step; negative scales are an error.
    void SetTimeScale(float scale);

    float FixedDeltaTime() const { return fixedDeltaTime; }
    bool InFixedStep() const { return inFixedStep; }

    // Frames begun so far: 0 before the first frame, 1 during it.
    std::uint64_t FrameCount() const { return frameCount; }

    // Frame loop side: starts a frame of the given real duration.
    void BeginFrame(double unscaledSeconds);
    // Frame loop side: the whole fixed steps due from the scaled time accumulated so far.
    int TakeFixedSteps();
    // Frame loop side: brackets one physics step.
    void SetInFixedStep(bool inStep) { inFixedStep = inStep; }

private:
    double scaledDelta = 0.0;
    double unscaledDelta = 0.0;
    // The deltas as components read them, converted once per frame.
    float scaledDeltaSeconds = 0.0f;
    float unscaledDeltaSeconds = 0.0f;
    double scaledNow = 0.0;
    double unscaledNow = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine

/*
 * Describes one wait as a tagged value: kind tells which other field counts, the factories fill
 * that field, and a default-made value waits for the next frame.
 */
#pragma once

// What a suspended routine waits for; the runner tests it once per update.

#include <chrono>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { ScaledSeconds, UnscaledSeconds, NextFrame, Until, RealTime };

    static RoutineWait Seconds(Kind kind, double seconds) {
        RoutineWait wait;
        wait.kind = kind;
        wait.seconds = seconds;
        return wait;
    }
    static RoutineWait Until(std::function<bool()> predicate) {
        RoutineWait wait;
        wait.kind = Kind::Until;
        wait.predicate = std::move(predicate);
        return wait;
    }
    static RoutineWait RealTime(std::chrono::nanoseconds delay) {
        RoutineWait wait;
        wait.kind = Kind::RealTime;
        wait.realDelay = delay;
        return wait;
    }

    Kind kind = Kind::NextFrame;
    // Has a meaning only for ScaledSeconds and UnscaledSeconds, whose clocks are sums of frame
    // deltas; RealTime uses realDelay.
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::chrono::nanoseconds realDelay{0};
};

}  // namespace engine

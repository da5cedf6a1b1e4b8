#pragma once

// The small value types of routines: their handle, waits and runs.

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {

// Names one started routine for RoutineRunner::Stop and IsRunning; an empty handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsEmpty() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for; the runner tests it once per update.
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
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::chrono::nanoseconds realDelay{0};
};

// A runner's record of one started routine: its frames, owner and current wait.
class RoutineRunner;

struct RoutineRun {
    RoutineRun(std::uint64_t id, RoutineOwner owner, RoutineRunner& runner, Routine::Handle top)
        : id(id), owner(std::move(owner)), runner(runner), top(top), current(top) {}

    std::uint64_t id;
    RoutineOwner owner;
    RoutineRunner& runner;
    Routine::Handle top;
    // The innermost frame: the awaited routine a parent is waiting on, else the top one.
    Routine::Handle current;
    RoutineWait wait;
    // The frame the wait began in; it ends in a later one.
    std::uint64_t waitFrame = 0;
    double due = 0.0;
    std::chrono::nanoseconds realDue{0};
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace engine

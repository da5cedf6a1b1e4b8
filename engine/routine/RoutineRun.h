#pragma once

// A runner's record of one started routine: its frames, owner and current wait.

#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineWait.h"

namespace engine {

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

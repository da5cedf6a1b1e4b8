#pragma once

// Plays a world's routines on the main thread. Start runs a routine at once up to its first wait;
// ResumeDue resumes, in start order, the ones whose wait is over. A wait counts from the frame it
// began in (the last BeginFrame) and never ends within that frame. A routine ends when it returns,
// is stopped, its owner stops letting it run, or it throws; an exception is logged with the owner's
// name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/routine/IRealClock.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineTypes.h"

namespace engine {

class RoutineRunner {
public:
    // Real-time delays read the machine's steady clock.
    RoutineRunner();
    explicit RoutineRunner(std::shared_ptr<const IRealClock> realClock);
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Destroys the frames still running; their locals' destructors run.
    ~RoutineRunner();

    // An owner that may not run gets nothing started and an error in the log (an empty handle).
    RoutineHandle Start(RoutineOwner owner, Routine routine);

    // A new frame: the clocks move on by its deltas.
    void BeginFrame(double scaledDelta, double unscaledDelta);
    void ResumeDue();
    // BeginFrame then ResumeDue, for a loop with one hook per frame: a routine started between two
    // updates then belongs to the frame of the earlier one.
    void Update(double scaledDelta, double unscaledDelta);

    // Destroys the routine's frames now, or as soon as it next waits when it is the one running.
    // Returns whether it was running.
    bool Stop(RoutineHandle handle);
    // Stops every routine started with this owner key; returns how many.
    std::size_t StopAll(const void* ownerKey);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;
    // A disposable that stops the routine, for an owner's bag of disposables.
    DisposablePtr StopOnDispose(RoutineHandle handle);

    // Called by the waits of RoutineWaits.h as the routine suspends.
    static void Suspend(Routine::Handle routine, RoutineWait wait);

private:
    void BeginWait(RoutineRun& run, Routine::Handle routine, RoutineWait wait);
    bool WaitIsOver(RoutineRun& run);
    void Resume(RoutineRun& run);
    void StopRun(RoutineRun& run);
    void LogFailure(const RoutineRun& run, std::exception_ptr failure) const;
    RoutineRun* Find(RoutineHandle handle) const;
    void DropFinished();

    std::shared_ptr<const IRealClock> realClock;
    // Lets disposables made by StopOnDispose outlive the runner safely.
    std::shared_ptr<RoutineRunner*> selfLink;
    std::vector<std::unique_ptr<RoutineRun>> runs;  // in start order, so ids ascend
    std::uint64_t nextId = 1;
    std::uint64_t frame = 0;
    double scaledNow = 0.0;
    double unscaledNow = 0.0;
    bool resuming = false;
    bool destroying = false;
};

}  // namespace engine

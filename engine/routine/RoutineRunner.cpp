/*
 * Drives coroutines frame by frame. Start wraps a coroutine in a record and resumes it at once;
 * when it suspends on a wait, Suspend finds the record through the promise and BeginWait stores
 * what it waits for. ResumeDue later asks WaitIsOver about the records and passes the due ones to
 * Resume, which also carries control from an ended child to its parent. Endings meet in StopRun,
 * and finished records stay listed until DropFinished, so indexes hold while routines start and
 * stop one another.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Log.h"
#include "engine/routine/SteadyRealClock.h"

namespace engine {

namespace {

// Sums of frame deltas drift by rounding; this keeps an exact wait from slipping a frame.
constexpr double dueTolerance = 1e-9;

// Clears the flag on every exit from the scope, exceptions included, so a throw out of ResumeDue
// does not leave the runner refusing later frames.
class ResumingFlag {
public:
    explicit ResumingFlag(bool& flag) : flag(flag) { flag = true; }
    ResumingFlag(const ResumingFlag&) = delete;
    ResumingFlag& operator=(const ResumingFlag&) = delete;
    ~ResumingFlag() { flag = false; }

private:
    bool& flag;
};

// Holds the runner weakly through a shared pointer to a pointer, so it neither keeps the runner
// alive nor calls a dead one: the runner's destructor nulls the inner pointer first, and
// afterwards the link expires.
class StopRoutineDisposable final : public IDisposable {
public:
    StopRoutineDisposable(std::weak_ptr<RoutineRunner*> runner, RoutineHandle handle)
        : runner(std::move(runner)), handle(handle) {}

    void Dispose() override {
        if (RoutineRunner* live = Live()) live->Stop(handle);
        runner.reset();
    }
    bool IsDisposed() const override {
        const RoutineRunner* live = Live();
        return live == nullptr || !live->IsRunning(handle);
    }

private:
    RoutineRunner* Live() const {
        const auto link = runner.lock();
        return link ? *link : nullptr;
    }

    std::weak_ptr<RoutineRunner*> runner;
    RoutineHandle handle;
};

bool IsTimed(RoutineWait::Kind kind) {
    return kind == RoutineWait::Kind::ScaledSeconds || kind == RoutineWait::Kind::UnscaledSeconds;
}

}  // namespace

RoutineRunner::RoutineRunner() : RoutineRunner(std::make_shared<SteadyRealClock>()) {}

RoutineRunner::RoutineRunner(std::shared_ptr<const IRealClock> realClock)
    : realClock(std::move(realClock)), selfLink(std::make_shared<RoutineRunner*>(this)) {
    if (!this->realClock) throw std::invalid_argument("RoutineRunner: the real clock is empty");
}

RoutineRunner::~RoutineRunner() {
    *selfLink = nullptr;
    // From here Start returns an empty handle, so destructors run below cannot add new routines.
    destroying = true;
    // By index: a local's destructor may stop other routines while its frame goes.
    for (std::size_t i = 0; i < runs.size(); ++i) StopRun(*runs[i]);
}

RoutineHandle RoutineRunner::Start(RoutineOwner owner, Routine routine) {
    if (!routine.IsValid()) {
        throw std::invalid_argument("RoutineRunner::Start: the routine for " + owner.Name() + " is empty");
    }
    if (destroying) return {};
    if (!owner.MayRun()) {
        Log::Error("Routine of " + owner.Name() + " not started: its owner is inactive or destroyed");
        return {};
    }
    const Routine::Handle top = routine.Release();
    // Ids count up from 1, which leaves 0 for the empty handle and keeps the list sorted for Find.
    // The record lives on the heap, so this reference survives when routines started inside Resume
    // grow the vector.
    auto& run = *runs.emplace_back(std::make_unique<RoutineRun>(nextId++, std::move(owner), *this, top));
    top.promise().run = &run;
    const RoutineHandle handle{run.id};
    Resume(run);
    return handle;
}

void RoutineRunner::BeginFrame(double scaledDelta, double unscaledDelta) {
    if (resuming) throw std::logic_error("RoutineRunner::BeginFrame: called from inside a routine");
    // Written as a negated >= so that NaN is refused too; once added to a clock, a NaN would stay
    // there.
    if (!(scaledDelta >= 0.0) || !(unscaledDelta >= 0.0)) {
        throw std::invalid_argument("RoutineRunner::BeginFrame: the deltas " + std::to_string(scaledDelta) +
                                    " and " + std::to_string(unscaledDelta) +
                                    " are not non-negative seconds");
    }
    ++frame;
    scaledNow += scaledDelta;
    unscaledNow += unscaledDelta;
}

void RoutineRunner::Update(double scaledDelta, double unscaledDelta) {
    if (resuming) throw std::logic_error("RoutineRunner::Update: called from inside a routine");
    BeginFrame(scaledDelta, unscaledDelta);
    ResumeDue();
}

void RoutineRunner::ResumeDue() {
    if (resuming) throw std::logic_error("RoutineRunner::ResumeDue: called from inside a routine");
    ResumingFlag flag(resuming);
    DropFinished();
    // Routines started meanwhile are appended; their waits began in this frame anyway.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (run.finished) continue;
        // The owner is asked before the wait, so a predicate is not called for an owner that may
        // no longer run.
        if (!run.owner.MayRun()) {
            StopRun(run);
            continue;
        }
        if (WaitIsOver(run)) Resume(run);
    }
    DropFinished();
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    RoutineRun* run = Find(handle);
    if (run == nullptr || run->finished || run->stopRequested) return false;
    StopRun(*run);
    return true;
}

std::size_t RoutineRunner::StopAll(const void* ownerKey) {
    std::size_t stopped = 0;
    // The size is read anew on each pass, so a routine with this key started meanwhile by a
    // destructor is stopped as well.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (run.owner.Key() != ownerKey || run.finished || run.stopRequested) continue;
        StopRun(run);
        ++stopped;
    }
    return stopped;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const RoutineRun* run = Find(handle);
    return run != nullptr && !run->finished && !run->stopRequested;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        runs.begin(), runs.end(), [](const auto& run) { return !run->finished && !run->stopRequested; }));
}

DisposablePtr RoutineRunner::StopOnDispose(RoutineHandle handle) {
    return std::make_shared<StopRoutineDisposable>(selfLink, handle);
}

// Waits know only their coroutine handle, so the promise's run pointer leads back to the runner.
// An exception from here or from BeginWait leaves await_suspend and is therefore raised in the
// routine at its co_await.
void RoutineRunner::Suspend(Routine::Handle routine, RoutineWait wait) {
    RoutineRun* run = routine.promise().run;
    if (run == nullptr)
        throw std::logic_error("Routine wait: the routine was not started by a RoutineRunner");
    run->runner.BeginWait(*run, routine, std::move(wait));
}

void RoutineRunner::BeginWait(RoutineRun& run, Routine::Handle routine, RoutineWait wait) {
    if (IsTimed(wait.kind) && std::isnan(wait.seconds)) {
        throw std::invalid_argument("Routine of " + run.owner.Name() +
                                    ": the wait is not a number of seconds");
    }
    if (wait.kind == RoutineWait::Kind::Until && !wait.predicate) {
        throw std::invalid_argument("Routine of " + run.owner.Name() + ": WaitUntil has no predicate");
    }
    run.current = routine;
    run.waitFrame = frame;
    if (IsTimed(wait.kind)) {
        // Counted from the clock at the last BeginFrame: 0.5 seconds begun at 2.0 are due at 2.5.
        // A zero or negative wait is due already but still ends in a later frame.
        run.due = (wait.kind == RoutineWait::Kind::ScaledSeconds ? scaledNow : unscaledNow) + wait.seconds;
    }
    if (wait.kind == RoutineWait::Kind::RealTime) run.realDue = realClock->Now() + wait.realDelay;
    run.wait = std::move(wait);
}

bool RoutineRunner::WaitIsOver(RoutineRun& run) {
    const RoutineWait& wait = run.wait;
    if (run.waitFrame >= frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledSeconds:
            // From 0, ten deltas of 0.1 add up to 0.9999999999999999, which is below a due time of
            // 1.0 but above 1.0 minus the tolerance, so the wait ends on the tenth frame.
            return scaledNow >= run.due - dueTolerance;
        case RoutineWait::Kind::UnscaledSeconds:
            return unscaledNow >= run.due - dueTolerance;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::RealTime:
            return realClock->Now() >= run.realDue;
        case RoutineWait::Kind::Until:
            try {
                const CallbackOwnerScope owner(run.owner.CallbackOwner());
                return wait.predicate();
            } catch (...) {
                // The error is parked in the promise and the wait counts as over;
                // WaitUntil::await_resume then rethrows it inside the routine.
                run.current.promise().waitError = std::current_exception();
                return true;
            }
    }
    return true;
}

// BeginWait points current at the frame that suspends, so the loop stops once current is not done.
// If A awaits B and B returns, current becomes A and A runs on; if A then returns too, it has no
// parent and the run is finished.
void RoutineRunner::Resume(RoutineRun& run) {
    const CallbackOwnerScope owner(run.owner.CallbackOwner());
    run.running = true;
    run.current.resume();
    while (!run.stopRequested && run.current.done()) {
        Routine::promise_type& ended = run.current.promise();
        if (ended.parent) {
            // The awaited routine ended: its parent goes on at once and takes any exception.
            run.current = ended.parent;
            run.current.resume();
            continue;
        }
        if (ended.exception) LogFailure(run, ended.exception);
        run.finished = true;
        break;
    }
    // Cleared before StopRun, which would otherwise only set stopRequested again and leave the
    // frames alive.
    run.running = false;
    if (run.stopRequested || run.finished) {
        run.stopRequested = false;
        StopRun(run);
    }
}

// A coroutine may be destroyed only while suspended, so a stop from inside the running one is just
// noted, and Resume carries it out afterwards.
void RoutineRunner::StopRun(RoutineRun& run) {
    if (!run.top) {
        run.finished = true;
        return;
    }
    if (run.running) {
        run.stopRequested = true;
        return;
    }
    // The record is marked and top emptied before the destroy, so a destructor that stops this
    // same routine finds nothing left to destroy.
    run.finished = true;
    run.current = {};
    // Destroying the top frame destroys the awaited routines it holds; locals' destructors run.
    std::exchange(run.top, {}).destroy();
}

void RoutineRunner::LogFailure(const RoutineRun& run, std::exception_ptr failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("Routine of " + run.owner.Name() + " failed: " + error.what());
    } catch (...) {
        Log::Error("Routine of " + run.owner.Name() + " failed with an unknown exception");
    }
}

// Binary search over the ascending ids. It also returns records that have finished but are not yet
// dropped, so callers check the flags.
RoutineRun* RoutineRunner::Find(RoutineHandle handle) const {
    const auto found = std::lower_bound(runs.begin(), runs.end(), handle.id,
                                        [](const auto& run, std::uint64_t id) { return run->id < id; });
    return found != runs.end() && (*found)->id == handle.id ? found->get() : nullptr;
}

void RoutineRunner::DropFinished() {
    std::erase_if(runs, [](const auto& run) { return run->finished && !run->top; });
}

}  // namespace engine

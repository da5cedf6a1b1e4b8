/*
 * Runs a tween's life from pending through started to completed or killed. Advance adds the
 * clock's delta and GoTo turns the elapsed time into a loop index and progress, which the subclass
 * shows in Apply; the subclass's Start runs once, on the first GoTo that reaches the delay. User
 * callbacks may kill the tween or destroy its target midway, so the steps check life again after
 * running them. Finish, Kill, EndWithSequence and KillWithoutCallbacks each require an active
 * tween, so an end is reported once.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

TweenCore::TweenCore(double duration) : duration(duration) {}

void TweenCore::SetDelay(double seconds) {
    // Written as a negated comparison so that NaN, which fails it too, is rejected along with
    // negative delays.
    if (!(seconds >= 0.0)) {
        throw std::invalid_argument("Tween SetDelay: the delay " + std::to_string(seconds) +
                                    " is not a non-negative number of seconds");
    }
    if (started) throw std::logic_error("Tween SetDelay: the tween has already started");
    delay = seconds;
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) {
        throw std::invalid_argument("Tween SetLoops: " + std::to_string(count) +
                                    " loops is not a count (use -1 to loop endlessly)");
    }
    loops = count;
    loopType = type;
}

void TweenCore::SetRelative(bool value) {
    if (started) throw std::logic_error("Tween SetRelative: the tween has already started");
    relative = value;
}

void TweenCore::SetOnUpdate(std::function<void()> callback) {
    if (IsActive()) onUpdate = std::move(callback);
}

void TweenCore::SetOnComplete(std::function<void()> callback) {
    if (IsActive()) onComplete = std::move(callback);
}

void TweenCore::SetOnKill(std::function<void()> callback) {
    if (IsActive()) onKill = std::move(callback);
}

void TweenCore::SetMaker(Object* madeBy) {
    maker = madeBy;
    // Remembers that there was a maker, because the Ref alone reads as null both when none was set
    // and when it has died.
    hasMaker = madeBy != nullptr;
}

Object* TweenCore::Owner() const {
    // Engine objects are never const; the target only watches its object, it does not promise not to
    // change it.
    if (const Object* watched = target.WatchedObject()) return const_cast<Object*>(watched);
    return maker.Get();
}

bool TweenCore::IsTargetAlive() const {
    if (target.WatchesLife()) return target.IsAlive();
    return !hasMaker || static_cast<bool>(maker);
}

double TweenCore::TotalDuration() const {
    // The sum below would subtract a loop here, as an endless tween stores -1. A delay of 0.5 with
    // three loops of 2 seconds gives 6.5.
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenCore::Advance(double delta) {
    if (!IsActive() || paused) return;
    const CallbackOwnerScope owner(Owner());
    position += delta;
    GoTo(position);
    // OnUpdate or a dead target may already have ended the tween inside GoTo, hence the fresh
    // check before completing.
    if (IsActive() && started && !IsEndless() && position >= TotalDuration() - timeTolerance) Finish();
}

void TweenCore::GoTo(double elapsed) {
    position = elapsed;
    if (!IsActive()) return;
    const CallbackOwnerScope owner(Owner());
    // Once started, a time before the delay is still shown, as when a sequence steps back: the
    // negative inner time is clamped to the start of loop 0.
    if (!started && elapsed < delay - timeTolerance) return;
    if (!EnsureStarted()) return;
    const LoopPosition at = LoopPositionAt(elapsed - delay);
    Apply(at.loopIndex, at.progress);
    if (IsActive() && onUpdate) onUpdate();
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (!IsTargetAlive()) {
        KillWithoutCallbacks();
        return;
    }
    const CallbackOwnerScope owner(Owner());
    if (complete) {
        ApplyEnd();
        // The jump to the end runs OnUpdate, which may itself kill the tween; finishing again
        // would repeat OnKill.
        if (IsActive()) Finish();
        return;
    }
    life = Life::Killed;
    OnEnd(false);
    if (onKill) onKill();
}

// Leaves life untouched, so the tween stays active and can be shown and notified again when its
// sequence repeats.
void TweenCore::NotifyNestedComplete() {
    if (!IsActive() || !onComplete) return;
    const CallbackOwnerScope owner(Owner());
    onComplete();
}

void TweenCore::EndWithSequence(bool quietly) {
    if (!IsActive()) return;
    const CallbackOwnerScope owner(Owner());
    life = Life::Completed;
    OnEnd(quietly);
    if (!quietly && onKill) onKill();
}

std::size_t TweenCore::KillMatching(const std::function<bool(const TweenTarget&)>& matches, bool complete) {
    if (!IsActive() || !matches(target)) return 0;
    Kill(complete);
    return 1;
}

std::size_t TweenCore::KillByTarget(const void* key, bool complete) {
    // A tween without a target has a null key, so a null search would otherwise match all of
    // those.
    if (key == nullptr) return 0;
    return KillMatching([key](const TweenTarget& candidate) { return candidate.Key() == key; }, complete);
}

void TweenCore::Release() {
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

// With duration 2 and three loops, inner time 5 gives loop 2 at progress 0.5. At 6 the result is
// loop 2 at progress 1, not a fourth loop at 0. A yoyo tween mirrors odd loops: inner time 2.5 is
// loop 1 at 0.25, shown as 0.75.
TweenCore::LoopPosition TweenCore::LoopPositionAt(double inner) const {
    LoopPosition at{0, 1.0f};
    // Avoids dividing by zero: the tween stands at the end of its last loop, which for two yoyo
    // loops is the start value.
    if (duration <= 0.0) {
        at.loopIndex = IsEndless() ? 0 : loops - 1;
    } else if (!IsEndless() && inner >= duration * loops - timeTolerance) {
        at.loopIndex = loops - 1;
    } else {
        const double loopsDone = std::floor(std::max(0.0, inner) / duration);
        at.loopIndex = loopsDone >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(loopsDone);
        at.progress = static_cast<float>((std::max(0.0, inner) - loopsDone * duration) / duration);
    }
    if (loopType == LoopType::Yoyo && at.loopIndex % 2 == 1) at.progress = 1.0f - at.progress;
    return at;
}

void TweenCore::ApplyEnd() {
    if (!IsEndless()) {
        GoTo(TotalDuration());
        return;
    }
    // An endless tween ends its current loop.
    if (!EnsureStarted()) return;
    LoopPosition at = LoopPositionAt(position - delay);
    at.progress = loopType == LoopType::Yoyo && at.loopIndex % 2 == 1 ? 0.0f : 1.0f;
    Apply(at.loopIndex, at.progress);
    if (IsActive() && onUpdate) onUpdate();
}

bool TweenCore::EnsureStarted() {
    if (!IsTargetAlive()) {
        KillWithoutCallbacks();
        return false;
    }
    if (!started) {
        // Set before Start runs the subclass's code, so a nested call cannot start the tween
        // twice.
        started = true;
        Start();
    }
    return IsActive() && IsTargetAlive();
}

void TweenCore::Finish() {
    // Ended before the callbacks run, so a Kill from inside them does nothing and callbacks set
    // there are dropped.
    life = Life::Completed;
    if (onComplete) onComplete();
    OnEnd(false);
    if (onKill) onKill();
}

void TweenCore::KillWithoutCallbacks() {
    if (!IsActive()) return;
    life = Life::Killed;
    OnEnd(true);
}

}  // namespace engine

#pragma once

// The shared object behind a tween handle: timing, delay, loops, callbacks and life. Subclasses
// capture their start when the delay has passed and apply the value for a loop's progress.

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    void SetEase(Ease value) { ease = value; }
    // Seconds before the start value is captured; only before the tween has started.
    void SetDelay(double seconds);
    // count -1 loops endlessly; count 0 or below -1 is an error.
    void SetLoops(int count, LoopType type);
    void SetTimeKind(TimeKind kind) { timeKind = kind; }
    TimeKind GetTimeKind() const { return timeKind; }
    // The end value becomes an offset from the start value; only before the tween has started.
    void SetRelative(bool value);
    void SetTarget(TweenTarget value) { target = std::move(value); }
    const TweenTarget& Target() const { return target; }
    // The object whose callback made the tween (null outside callbacks). Unless its target watches a
    // life of its own, the tween ends with its maker, quietly, as it ends with a dead target.
    void SetMaker(Object* maker);
    // What its callbacks run for: the target's object, else the maker; null when neither is alive.
    Object* Owner() const;
    // Callbacks given to an ended tween are dropped, so they cannot keep anything alive.
    void SetOnUpdate(std::function<void()> callback);
    void SetOnComplete(std::function<void()> callback);
    void SetOnKill(std::function<void()> callback);
    void Pause() { paused = true; }
    void Play() { paused = false; }

    // Neither completed nor killed.
    bool IsActive() const { return life == Life::Active; }
    bool IsPlaying() const { return IsActive() && !paused; }
    bool IsStarted() const { return started; }
    bool IsNested() const { return nested; }
    bool IsEndless() const { return loops < 0; }
    // One loop, in seconds.
    double Duration() const { return duration; }
    // Delay plus every loop; infinite for an endless tween.
    double TotalDuration() const;
    // Seconds since the tween's first update, its delay included.
    double Elapsed() const { return position; }

    // The runner's step: advances by its clock's delta and completes once the end is reached.
    void Advance(double delta);
    // A sequence's step: shows the value at this position (delay included), without completing.
    void GoTo(double elapsed);
    // Completing first jumps to the end value and runs OnComplete; either way OnKill runs.
    void Kill(bool complete);
    // Runs the completion callbacks of a nested tween as its sequence passes its end.
    void NotifyNestedComplete();
    // Ends the tween (and its nested ones) without running any callback.
    void KillWithoutCallbacks();
    // Ends a nested tween together with its sequence; quietly runs no callback.
    void EndWithSequence(bool quietly);
    // Called when a sequence takes the tween over; the runner then lets go of it.
    void MarkNested() { nested = true; }
    // Kills this tween, or the nested ones, whose target matches; returns how many.
    virtual std::size_t KillMatching(const std::function<bool(const TweenTarget&)>& matches, bool complete);
    std::size_t KillByTarget(const void* key, bool complete);
    // Drops callbacks and captured functions once nothing runs the tween, breaking handle cycles.
    virtual void Release();

protected:
    // Sums of frame deltas drift by rounding; this keeps an exact duration from slipping a frame.
    static constexpr double timeTolerance = 1e-9;

    explicit TweenCore(double duration);

    // Captures the start value; called once, when the delay has passed.
    virtual void Start() = 0;
    // Shows the value for a loop and its progress in [0, 1], already reversed on yoyo loops.
    virtual void Apply(int loopIndex, float progress) = 0;

    // Runs once when the tween ends, before its OnKill; quietly when its target died.
    virtual void OnEnd(bool quietly) { static_cast<void>(quietly); }

    float Eased(float progress) const { return EvaluateEase(ease, progress); }
    LoopType GetLoopType() const { return loopType; }
    bool IsRelative() const { return relative; }
    void SetDuration(double seconds) { duration = seconds; }

private:
    enum class Life { Active, Completed, Killed };
    struct LoopPosition {
        int loopIndex;
        float progress;
    };

    // Neither the target nor, for a target without a life, the maker has died.
    bool IsTargetAlive() const;
    LoopPosition LoopPositionAt(double inner) const;
    void ApplyEnd();
    bool EnsureStarted();
    void Finish();

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    TweenTarget target;
    Ref<Object> maker;
    double duration;
    double delay = 0.0;
    double position = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = defaultEase;
    TimeKind timeKind = TimeKind::Scaled;
    Life life = Life::Active;
    bool relative = false;
    bool paused = false;
    bool started = false;
    bool nested = false;
    bool hasMaker = false;
};

}  // namespace engine

#pragma once

// A handle on a running tween, cheap to copy; an empty handle is inactive and ignores Kill.
// Settings chain: Tween::To(...).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).

#include <functional>
#include <memory>

#include "engine/core/Disposable.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core(std::move(core)) {}

    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before the tween captures its start value and begins.
    TweenHandle& SetDelay(float seconds);
    // count -1 loops endlessly.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Scaled time by default; unscaled keeps running at a time scale of 0.
    TweenHandle& SetUpdate(TimeKind kind);
    // The end value is read as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Matched by KillByTarget; a target with a life token kills the tween once it dies.
    TweenHandle& SetTarget(TweenTarget target);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs once the tween ends: completed or killed (not when its target died).
    TweenHandle& OnKill(std::function<void()> callback);
    // Disposing the bag kills the tween without completing it, as when its owner is destroyed.
    TweenHandle& AddTo(CompositeDisposable& owned);

    // Without completing, the value stays where it stands and OnComplete does not run.
    void Kill(bool complete = false) const;
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // A disposable that kills the tween without completing it.
    DisposablePtr AsDisposable() const;

    const std::shared_ptr<TweenCore>& Core() const { return core; }

private:
    TweenCore& Require(const char* operation) const;

    std::shared_ptr<TweenCore> core;
};

}  // namespace engine

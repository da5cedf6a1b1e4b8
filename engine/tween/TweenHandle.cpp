/*
 * Forwards a handle's calls to the tween it shares with its copies, so a change through one copy
 * shows in all. Settings go through Require, which throws on an empty handle, while Kill, Pause,
 * Play and the queries accept one. Settings return the handle itself for chaining.
 */
#include "engine/tween/TweenHandle.h"

#include <stdexcept>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

// Holds the tween weakly, so a bag that outlives the tween does not keep it and its captured
// functions in memory.
class TweenDisposable final : public IDisposable {
public:
    explicit TweenDisposable(std::weak_ptr<TweenCore> tween) : tween(std::move(tween)) {}

    void Dispose() override {
        // The locked pointer keeps the tween alive while Kill runs OnKill, even if that callback
        // drops the other handles. After the reset a second Dispose finds nothing to kill.
        if (const auto alive = tween.lock()) alive->Kill(false);
        tween.reset();
    }
    bool IsDisposed() const override {
        const auto alive = tween.lock();
        // A tween that completed by itself counts as disposed too, as does the disposable of an
        // empty handle.
        return !alive || !alive->IsActive();
    }

private:
    std::weak_ptr<TweenCore> tween;
};

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    Require("SetEase").SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    Require("SetDelay").SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    Require("SetLoops").SetLoops(count, type);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(TimeKind kind) {
    Require("SetUpdate").SetTimeKind(kind);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    Require("SetRelative").SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
    Require("SetTarget").SetTarget(std::move(target));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    Require("OnUpdate").SetOnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    Require("OnComplete").SetOnComplete(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    Require("OnKill").SetOnKill(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::AddTo(CompositeDisposable& owned) {
    // Called just for its exception, before the bag receives anything.
    Require("AddTo");
    owned.Add(AsDisposable());
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (core) core->Kill(complete);
}

bool TweenHandle::IsActive() const {
    return core && core->IsActive();
}

bool TweenHandle::IsPlaying() const {
    return core && core->IsPlaying();
}

void TweenHandle::Pause() const {
    if (core) core->Pause();
}

void TweenHandle::Play() const {
    if (core) core->Play();
}

DisposablePtr TweenHandle::AsDisposable() const {
    return std::make_shared<TweenDisposable>(core);
}

// Checks for a tween, not for an active one: on an ended tween SetDelay still reaches the core,
// which throws if it had started.
TweenCore& TweenHandle::Require(const char* operation) const {
    if (!core)
        throw std::logic_error(std::string("TweenHandle ") + operation + ": the handle holds no tween");
    return *core;
}

}  // namespace engine

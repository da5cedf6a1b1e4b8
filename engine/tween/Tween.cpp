/*
 * Creates each kind of tween and hands it to the current runner. The public functions check their
 * arguments, build the matching core and pass it through Register, which records the maker and
 * adds it to the runner, so that the returned handle refers to a tween that is already registered.
 * To, Value and Fade all end in MakeTo; rotations, punches, delayed calls and sequences have cores
 * of their own. Bad arguments throw before anything is registered.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/DelayedCallTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceTween.h"

namespace engine::Tween {

namespace {

void CheckDuration(float seconds, const char* caller) {
    // NaN fails the comparison and is caught by the negation; infinity passes it and needs the
    // second test.
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        throw std::invalid_argument(std::string(caller) + ": the duration " + std::to_string(seconds) +
                                    " is not a finite, non-negative number of seconds");
    }
}

template <class Function>
void CheckCallable(const Function& function, const char* caller, const char* what) {
    // An empty function is reported here, with the caller's name, instead of failing later when
    // the tween first calls it.
    if (!function) throw std::invalid_argument(std::string(caller) + ": the " + what + " is empty");
}

template <class Core>
std::shared_ptr<Core> Register(std::shared_ptr<Core> core, const char* caller) {
    // The maker is set before the runner receives the tween, so the runner never holds one without
    // this step done.
    core->SetMaker(CurrentCallbackOwner());
    RequireCurrentTweenRunner(caller).Add(core);
    // Returns the concrete type, which NewSequence needs to build its handle.
    return core;
}

template <TweenValue T>
TweenHandle MakeTo(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                   const char* caller) {
    CheckCallable(getter, caller, "getter");
    CheckCallable(setter, caller, "setter");
    CheckDuration(duration, caller);
    // The checks above must come first, as the functions are moved from here.
    return TweenHandle(
        Register(std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), endValue, duration),
                 caller));
}

template <TweenValue T>
TweenHandle MakeValue(T from, T to, float duration, std::function<void(T)> onUpdate) {
    // Checked ahead of MakeTo so that the error speaks of the update callback, not of a setter the
    // caller never passed.
    CheckCallable(onUpdate, "Tween::Value", "update callback");
    // The getter returns a copy of the given start, so the tween begins there whatever has changed
    // by the time it starts.
    return MakeTo<T>([from] { return from; }, std::move(onUpdate), to, duration, "Tween::Value");
}

}  // namespace

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
               float duration) {
    return MakeTo<float>(std::move(getter), std::move(setter), endValue, duration, "Tween::To");
}

TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
               float duration) {
    return MakeTo<Vector2>(std::move(getter), std::move(setter), endValue, duration, "Tween::To");
}

TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
               float duration) {
    return MakeTo<Vector3>(std::move(getter), std::move(setter), endValue, duration, "Tween::To");
}

TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
               Quaternion endValue, float duration) {
    // Blends towards a given orientation; Rotate takes Euler angles and can make full turns.
    return MakeTo<Quaternion>(std::move(getter), std::move(setter), endValue, duration, "Tween::To");
}

TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
               float duration) {
    return MakeTo<Color>(std::move(getter), std::move(setter), endValue, duration, "Tween::To");
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return MakeValue<float>(from, to, duration, std::move(onUpdate));
}

TweenHandle Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate) {
    return MakeValue<Vector2>(from, to, duration, std::move(onUpdate));
}

TweenHandle Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
    return MakeValue<Vector3>(from, to, duration, std::move(onUpdate));
}

TweenHandle Value(Quaternion from, Quaternion to, float duration, std::function<void(Quaternion)> onUpdate) {
    return MakeValue<Quaternion>(from, to, duration, std::move(onUpdate));
}

TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
    return MakeValue<Color>(from, to, duration, std::move(onUpdate));
}

TweenHandle Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 endEuler, float duration, RotateMode mode) {
    constexpr const char* caller = "Tween::Rotate";
    CheckCallable(getter, caller, "getter");
    CheckCallable(setter, caller, "setter");
    CheckDuration(duration, caller);
    // The mode is fixed at construction, and the angles are only turned into ends when the tween
    // starts.
    return TweenHandle(Register(
        std::make_shared<RotationTween>(std::move(getter), std::move(setter), endEuler, duration, mode),
        caller));
}

TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                 float duration) {
    // The wrappers below are never empty, so the checks in MakeTo would not notice an empty
    // function inside them.
    CheckCallable(getter, "Tween::Fade", "getter");
    CheckCallable(setter, "Tween::Fade", "setter");
    auto getAlpha = [getter] { return getter().a; };
    // Reads the colour again on each step and replaces only its alpha, so changes made to red,
    // green or blue during the fade are kept. The getter is therefore called throughout the tween,
    // not just at its start.
    auto setAlpha = [getter, setter](float alpha) { setter(getter().WithAlpha(alpha)); };
    return MakeTo<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, duration, "Tween::Fade");
}

TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                 float duration) {
    return MakeTo<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, duration, "Tween::Fade");
}

TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                  float duration, int vibrato, float elasticity) {
    constexpr const char* caller = "Tween::Punch";
    CheckCallable(getter, caller, "getter");
    CheckCallable(setter, caller, "setter");
    CheckDuration(duration, caller);
    // The PunchTween constructor checks vibrato and elasticity; if it throws, Register has not run
    // and the runner is unchanged.
    return TweenHandle(Register(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch,
                                                             duration, vibrato, elasticity),
                                caller));
}

TweenHandle DelayedCall(float seconds, std::function<void()> action, TimeKind kind) {
    constexpr const char* caller = "Tween::DelayedCall";
    CheckCallable(action, caller, "action");
    CheckDuration(seconds, caller);
    TweenHandle handle(Register(std::make_shared<DelayedCallTween>(seconds, std::move(action)), caller));
    // The kind of time is set through the handle, after the tween has joined the runner.
    handle.SetUpdate(kind);
    return handle;
}

Sequence NewSequence() {
    // The sequence is registered while still empty, and is filled through the returned handle
    // before it first plays.
    return Sequence(Register(std::make_shared<SequenceTween>(), "Tween::NewSequence"));
}

std::size_t KillByTarget(const void* key, bool complete) {
    // Reaches only the runner that is current at the time of the call; tweens with the same key on
    // another runner go on playing.
    return RequireCurrentTweenRunner("Tween::KillByTarget").KillByTarget(key, complete);
}

}  // namespace engine::Tween

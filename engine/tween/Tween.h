#pragma once

// Makes tweens on the current world's tween runner. A tween reads its start value through the
// getter when it starts (after its delay), then writes each step through the setter:
//   TweenHandle move = Tween::To([&] { return position; }, [&](Vector3 p) { position = p; },
//                                Vector3(0, 5, 0), 1.5f).SetEase(Ease::OutSine);
// Every tween plays on scaled time with the OutQuad ease unless told otherwise. One made in a
// component's callback without a target of its own ends with that component.

#include <cstddef>
#include <functional>

#include "engine/core/Scheduler.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine::Tween {

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
               float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
               float duration);
// Turns the short way; Rotate takes Euler angles and the other ways of turning.
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
               Quaternion endValue, float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
               float duration);

// A value of its own, reported to onUpdate at every step.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);
TweenHandle Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate);
TweenHandle Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
TweenHandle Value(Quaternion from, Quaternion to, float duration, std::function<void(Quaternion)> onUpdate);
TweenHandle Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate);

// Towards Euler angles in degrees; see RotateMode for the full-turn and additive ways.
TweenHandle Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 endEuler, float duration, RotateMode mode = RotateMode::ShortestPath);

// Changes only the alpha of a colour (a text's, an image's), leaving the rest as others set it.
TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                 float duration);
TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                 float duration);

// A decaying swing towards start + punch that ends on the start value.
TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                  float duration, int vibrato = 10, float elasticity = 1.0f);

// Runs action once the seconds have passed on the given clock.
TweenHandle DelayedCall(float seconds, std::function<void()> action, TimeKind kind = TimeKind::Scaled);

Sequence NewSequence();

// Kills the current runner's tweens on this target (see TweenTarget::Key); returns how many.
std::size_t KillByTarget(const void* key, bool complete = false);

}  // namespace engine::Tween

#pragma once

// The value types a tween can drive, and how each one interpolates, offsets and repeats.

#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color>;

namespace tween_value {

// Unclamped, so back and elastic eases overshoot; rotations take the short way.
float Interpolate(float from, float to, float t);
Vector2 Interpolate(Vector2 from, Vector2 to, float t);
Vector3 Interpolate(Vector3 from, Vector3 to, float t);
Quaternion Interpolate(Quaternion from, Quaternion to, float t);
Color Interpolate(Color from, Color to, float t);

// The end of a relative tween; a rotation offset turns in the start's own axes.
float Offset(float start, float offset);
Vector2 Offset(Vector2 start, Vector2 offset);
Vector3 Offset(Vector3 start, Vector3 offset);
Quaternion Offset(Quaternion start, Quaternion offset);
Color Offset(Color start, Color offset);

// Where an incremental loop starts: the start plus loopIndex times the change of one loop.
float Repeat(float start, float end, int loopIndex);
Vector2 Repeat(Vector2 start, Vector2 end, int loopIndex);
Vector3 Repeat(Vector3 start, Vector3 end, int loopIndex);
Quaternion Repeat(Quaternion start, Quaternion end, int loopIndex);
Color Repeat(Color start, Color end, int loopIndex);

}  // namespace tween_value

}  // namespace engine

/*
 * Supplies three operations on tween values as overloads, picked by the argument types. Floats,
 * vectors and colours add and scale by component, so their Repeat overloads share one template. A
 * rotation composes by multiplication instead, so it has its own Offset and Repeat.
 */
#include "engine/tween/TweenValue.h"

namespace engine::tween_value {

namespace {

template <class T>
T RepeatLinear(T start, T end, int loopIndex) {
    // From 10 to 15, loop 0 starts at 10 and loop 3 at 10 + 5 * 3 = 25.
    return start + (end - start) * static_cast<float>(loopIndex);
}

}  // namespace

float Interpolate(float from, float to, float t) {
    return Mathf::LerpUnclamped(from, to, t);
}
Vector2 Interpolate(Vector2 from, Vector2 to, float t) {
    return Vector2::LerpUnclamped(from, to, t);
}
Vector3 Interpolate(Vector3 from, Vector3 to, float t) {
    return Vector3::LerpUnclamped(from, to, t);
}
Quaternion Interpolate(Quaternion from, Quaternion to, float t) {
    return Quaternion::SlerpUnclamped(from, to, t);
}
Color Interpolate(Color from, Color to, float t) {
    return Color::LerpUnclamped(from, to, t);
}

float Offset(float start, float offset) {
    return start + offset;
}
Vector2 Offset(Vector2 start, Vector2 offset) {
    return start + offset;
}
Vector3 Offset(Vector3 start, Vector3 offset) {
    return start + offset;
}
// The order matters: offset * start would turn about the parent's axes instead.
Quaternion Offset(Quaternion start, Quaternion offset) {
    return start * offset;
}
Color Offset(Color start, Color offset) {
    return start + offset;
}

float Repeat(float start, float end, int loopIndex) {
    return RepeatLinear(start, end, loopIndex);
}
Vector2 Repeat(Vector2 start, Vector2 end, int loopIndex) {
    return RepeatLinear(start, end, loopIndex);
}
Vector3 Repeat(Vector3 start, Vector3 end, int loopIndex) {
    return RepeatLinear(start, end, loopIndex);
}
Color Repeat(Color start, Color end, int loopIndex) {
    return RepeatLinear(start, end, loopIndex);
}

Quaternion Repeat(Quaternion start, Quaternion end, int loopIndex) {
    // The turn of one loop is taken relative to start, so that start * turn gives end; scaling its
    // angle repeats it about the same axis. A 90 degree turn at loopIndex 3 starts 270 degrees on
    // from start.
    float degrees = 0.0f;
    Vector3 axis;
    (Quaternion::Inverse(start) * end).ToAngleAxis(degrees, axis);
    return start * Quaternion::AngleAxis(degrees * static_cast<float>(loopIndex), axis);
}

}  // namespace engine::tween_value

#pragma once

// The small value types of the UI: sprites, text alignment, pointer hits and pointer event data.

#include <string>

#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A reference to a named picture of the content, with its size in pixels; an empty name is no sprite.
struct Sprite {
    static void DescribeFields(FieldTable<Sprite>& table);

    std::string name;
    Vector2 size;

    bool IsNone() const { return name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) = default;
};

// Where a text sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline std::span<const EnumName<TextAlignment>> DescribeEnum(TextAlignment) {
    static constexpr EnumName<TextAlignment> names[] = {
        {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight}};
    return names;
}

// What the pointer is over: the top-most UI element that takes it, or else the 3-D object the ray from
// the event camera meets first. The object pointer is good for the current frame only.
class GameObject;

struct PointerHit {
    GameObject* object = nullptr;
    bool isUI = false;
    // 3-D hits: where the ray met the collider, and how far from the camera.
    Vector3 worldPoint;
    float distance = 0.0f;
};

// What a pointer event tells its handler. Positions are screen pixels (bottom-left origin, y up); the
// object pointers are good for the current call only (keep a Ref to hold on to one).
class GameObject;

struct PointerEventData {
    // The finger's id (Input::pointerFingerId for the mouse).
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    // Where the finger went down.
    Vector2 pressPosition;
    // What is under the pointer now.
    PointerHit hit;
    // The object under the pointer that last received enter.
    GameObject* entered = nullptr;
    // The object that took the press (received pointer down), while pressed.
    GameObject* pressed = nullptr;
    // The object that is dragged, from begin-drag to end-drag.
    GameObject* dragged = nullptr;
    bool dragging = false;
};

}  // namespace engine

#pragma once

// What a pointer event tells its handler. Positions are screen pixels (bottom-left origin, y up); the
// object pointers are good for the current call only (keep a Ref to hold on to one).

#include "engine/math/Vector2.h"
#include "engine/ui/PointerHit.h"

namespace engine {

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

#pragma once

// What the pointer is over: the top-most UI element that takes it, or else the 3-D object the ray from
// the event camera meets first. The object pointer is good for the current frame only.

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct PointerHit {
    GameObject* object = nullptr;
    bool isUI = false;
    // 3-D hits: where the ray met the collider, and how far from the camera.
    Vector3 worldPoint;
    float distance = 0.0f;
};

}  // namespace engine

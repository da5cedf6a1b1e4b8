/*
 * Keeps one entry per finger in touches, with its position at the start of the frame at the same
 * index in frameStart. BeginFrame opens a frame by dropping lifted fingers and resetting the rest;
 * Down, Move, Up and Cancel then change entries during it. A lifted finger stays listed until the
 * next BeginFrame, so readers get to see its last phase, and its id stays taken that long.
 */
#include "engine/input/TouchTable.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::string FingerText(int fingerId) {
    return "finger " + std::to_string(fingerId);
}

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

// Compacts both vectors in place, keeping their order and pairing. Since kept never passes i, no
// entry is overwritten before it is read.
void TouchTable::BeginFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        if (IsLifted(touches[i].phase)) continue;
        touches[kept] = touches[i];
        touches[kept].phase = TouchPhase::Stationary;
        touches[kept].deltaPosition = Vector2::zero;
        frameStart[kept] = touches[i].position;
        ++kept;
    }
    touches.resize(kept);
    frameStart.resize(kept);
}

void TouchTable::Down(int fingerId, Vector2 position) {
    if (const auto index = IndexOf(fingerId)) {
        const bool lifted = IsLifted(touches[*index].phase);
        throw std::invalid_argument(
            FingerText(fingerId) +
            (lifted ? " went up this frame; it can go down again from the next frame" : " is already down"));
    }
    touches.push_back({fingerId, position, Vector2::zero, TouchPhase::Began});
    frameStart.push_back(position);
}

// The change is measured from the start of the frame, not from the last call. A finger starting at
// x 10 and moved to 15 and then 12 reports 2, and one brought back to 10 is Stationary again.
void TouchTable::Move(int fingerId, Vector2 position) {
    const std::size_t index = RequireHeld(fingerId, "move");
    Touch& touch = touches[index];
    touch.position = position;
    // A finger that went down this frame takes the new position but stays Began with no change, so
    // its going down is not hidden.
    if (touch.phase == TouchPhase::Began) return;
    touch.deltaPosition = position - frameStart[index];
    touch.phase = touch.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
}

void TouchTable::Up(int fingerId, Vector2 position) {
    Lift(fingerId, position, TouchPhase::Ended, "go up");
}

void TouchTable::Cancel(int fingerId, Vector2 position) {
    Lift(fingerId, position, TouchPhase::Canceled, "be cancelled");
}

// Shared by Up and Cancel, which differ only in the phase left behind and the error text.
void TouchTable::Lift(int fingerId, Vector2 position, TouchPhase phase, const char* operation) {
    const std::size_t index = RequireHeld(fingerId, operation);
    Touch& touch = touches[index];
    // A touch has one phase per frame, so lifting now would overwrite Began and nobody would see
    // the finger go down.
    if (touch.phase == TouchPhase::Began) {
        throw std::invalid_argument(FingerText(fingerId) + " went down this frame; it can " + operation +
                                    " from the next frame");
    }
    touch.position = position;
    touch.deltaPosition = position - frameStart[index];
    touch.phase = phase;
}

bool TouchTable::IsHeld(int fingerId) const {
    const auto index = IndexOf(fingerId);
    return index && !IsLifted(touches[*index].phase);
}

// Fingers lifted this frame still count as using their id, which matches what Down refuses. With
// ids 0 and 2 listed the result is 1.
int TouchTable::FreeFingerId() const {
    int candidate = 0;
    while (IndexOf(candidate)) ++candidate;
    return candidate;
}

// The pointer leads into the vector, so do not keep it past a Down or BeginFrame.
const Touch* TouchTable::Find(int fingerId) const {
    const auto index = IndexOf(fingerId);
    return index ? &touches[*index] : nullptr;
}

std::optional<std::size_t> TouchTable::IndexOf(int fingerId) const {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        if (touches[i].fingerId == fingerId) return i;
    }
    return std::nullopt;
}

std::size_t TouchTable::RequireHeld(int fingerId, const char* operation) const {
    const auto index = IndexOf(fingerId);
    if (!index || IsLifted(touches[*index].phase)) {
        throw std::invalid_argument(FingerText(fingerId) + " cannot " + operation + ": it is not down");
    }
    return *index;
}

}  // namespace engine

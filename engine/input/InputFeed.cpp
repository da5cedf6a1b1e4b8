/*
 * Gives sources a narrow way to write into Input's private state, as its friend. Finger calls go
 * straight to the touch table, while hover, keys, quit and pause set Input's own fields; nothing
 * is stored in the feed itself.
 */
#include "engine/input/InputFeed.h"

#include <utility>

#include "engine/input/Input.h"

namespace engine {

std::uint64_t InputFeed::Frame() const {
    return input.time.FrameCount();
}

void InputFeed::FingerDown(int fingerId, Vector2 position) {
    input.table.Down(fingerId, position);
}
void InputFeed::FingerMove(int fingerId, Vector2 position) {
    input.table.Move(fingerId, position);
}
void InputFeed::FingerUp(int fingerId, Vector2 position) {
    input.table.Up(fingerId, position);
}
void InputFeed::FingerCancel(int fingerId, Vector2 position) {
    input.table.Cancel(fingerId, position);
}
bool InputFeed::IsFingerHeld(int fingerId) const {
    return input.table.IsHeld(fingerId);
}
int InputFeed::FreeFingerId() const {
    return input.table.FreeFingerId();
}

void InputFeed::Hover(Vector2 position) {
    input.hovering = true;
    input.pointerPosition = position;
}

// Repeated names are kept, and the list is emptied before the next frame's sources run.
void InputFeed::KeyDown(std::string key) {
    input.keysDown.push_back(std::move(key));
}
void InputFeed::RequestQuit() {
    input.quitRequested = true;
}

// Only queued: the listener hears it after every source has fed.
void InputFeed::RequestPause(bool paused) {
    input.pauseRequests.push_back(paused);
}

std::optional<Vector2> InputFeed::ScreenPointOf(std::string_view path) const {
    return input.ScreenPointOf(path);
}

}  // namespace engine

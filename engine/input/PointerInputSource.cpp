#include "engine/input/PointerInputSource.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace engine {

void PointerInputSource::PushPointer(bool isDown, Vector2 position) {
    pending.push_back({isDown, position});
}

void PointerInputSource::PushKey(std::string key) {
    keys.push_back(std::move(key));
}

void PointerInputSource::Feed(InputFeed& feed) {
    // Positions pushed with the button unchanged fold into one; a change of the button ends the frame's
    // share, so the rest waits for the next frame.
    bool changed = false;
    std::optional<Vector2> position;
    while (!pending.empty() && !changed) {
        const PointerState state = pending.front();
        pending.pop_front();
        changed = state.down != down;
        position = state.position;
        if (changed) down = state.down;
    }
    if (position) {
        const int finger = Input::pointerFingerId;
        if (changed && down) {
            feed.FingerDown(finger, *position);
        } else if (changed) {
            feed.FingerUp(finger, *position);
        } else if (down) {
            feed.FingerMove(finger, *position);
        }
        if (!down) feed.Hover(*position);
    }
    for (std::string& key : keys) feed.KeyDown(std::move(key));
    keys.clear();
    for (const bool paused : pauses) feed.RequestPause(paused);
    pauses.clear();
    if (quit) feed.RequestQuit();
}

}  // namespace engine

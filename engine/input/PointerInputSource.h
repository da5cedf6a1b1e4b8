#pragma once

// The viewer's mouse and keyboard as an input source: the window pushes what it sees whenever it sees
// it, and the next frame takes it in. The mouse button is the primary finger (Input::pointerFingerId);
// without the button the mouse hovers. A press and a release pushed between two frames play in two
// frames, so no click is lost.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/math/Vector2.h"

namespace engine {

class PointerInputSource final : public IInputSource {
public:
    // Screen pixels from the bottom-left corner, y up.
    void PushPointer(bool down, Vector2 position);
    void PushKey(std::string key);
    void PushQuit() { quit = true; }
    // The window was minimised or lost the focus (true), or came back.
    void PushPause(bool paused) { pauses.push_back(paused); }

    void Feed(InputFeed& feed) override;

private:
    struct PointerState {
        bool down;
        Vector2 position;
    };

    std::deque<PointerState> pending;
    std::vector<std::string> keys;
    bool down = false;
    std::vector<bool> pauses;
    bool quit = false;
};

}  // namespace engine

#pragma once

// What an input source may do while the input takes in a frame: move fingers, hover the pointer,
// press keys, ask to quit or to pause, and find objects on the screen by path.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Input;

class InputFeed {
public:
    explicit InputFeed(Input& input) : input(input) {}

    // The frame being fed (the world's frame counter: 1 in the first frame).
    std::uint64_t Frame() const;

    // See TouchTable for the errors.
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    void FingerCancel(int fingerId, Vector2 position);
    bool IsFingerHeld(int fingerId) const;
    int FreeFingerId() const;

    // A pointer over the screen with no button held (the viewer's mouse).
    void Hover(Vector2 position);
    void KeyDown(std::string key);
    void RequestQuit();
    // The application goes to the background (true) or comes back (false).
    void RequestPause(bool paused);

    std::optional<Vector2> ScreenPointOf(std::string_view path) const;

private:
    Input& input;
};

}  // namespace engine

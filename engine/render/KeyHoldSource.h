#pragma once

// An input source that holds a finger on a UI element while a key is down (Space holds the fire area),
// for the key map's bindings with a hold element. The viewer reports key changes as it sees them; each
// frame plays at most one change per key, so a tap between two frames still presses and releases.
// An element that is not on the screen when the key goes down gets no finger.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/math/Vector2.h"
#include "engine/render/KeyMap.h"

namespace engine {

class KeyHoldSource final : public IInputSource {
public:
    // Finger ids from here up, one per binding, clear of the mouse's and of scripted fingers.
    static constexpr int firstFingerId = 10;

    explicit KeyHoldSource(const KeyMap& keyMap);

    // Ignored for keys without a hold element.
    void PushKey(std::string_view key, bool down);
    // Every key up (the window lost the keyboard).
    void ReleaseAll();

    void Feed(InputFeed& feed) override;

private:
    struct Hold {
        std::string key;
        std::string element;
        int fingerId = 0;
        // Key states still to play, oldest first.
        std::deque<bool> pending;
        bool keyDown = false;
        bool fingerDown = false;
        Vector2 position;
    };

    static void Play(Hold& hold, InputFeed& feed);

    std::vector<Hold> holds;
};

}  // namespace engine

#pragma once

// The help window F1 shows: the mouse as a finger and every key of the key map with what it does.

namespace engine {

class KeyMap;

class HelpOverlay {
public:
    // Between ImGui's new frame and its render.
    static void Draw(const KeyMap& keyMap);
};

}  // namespace engine

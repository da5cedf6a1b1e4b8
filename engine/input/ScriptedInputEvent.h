#pragma once

// One line of a scripted input stream, as read: what happens, at which frame, and where it was written.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct ScriptedTouch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

struct ScriptedInputEvent {
    enum class Kind { Touch, Press, Release, Click, Drag, Key, Quit };

    Kind kind = Kind::Quit;
    std::uint64_t frame = 0;
    // 1-based line in the stream, for messages.
    int line = 0;
    // Touch: raw fingers.
    std::vector<ScriptedTouch> touches;
    // Press, Release, Click: the element; Drag: where it starts.
    std::string path;
    // Drag: where it ends, and over how many frames it moves there.
    std::string toPath;
    int frames = 0;
    // Key: its name.
    std::string key;
};

}  // namespace engine

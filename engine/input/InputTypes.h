#pragma once

// Touches, their phases, and the scripted input stream's events and errors.

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Where a finger is in its life during one frame.
enum class TouchPhase {
    // Went down this frame.
    Began,
    // Held and moved since the previous frame.
    Moved,
    // Held without moving since the previous frame.
    Stationary,
    // Lifted this frame; the touch is gone the next frame.
    Ended,
    // Taken away by the system this frame: no click comes of it.
    Canceled,
};

constexpr std::string_view TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "unknown";
}

inline std::ostream& operator<<(std::ostream& out, TouchPhase phase) {
    return out << TouchPhaseName(phase);
}

// One finger on the screen during one frame. Positions are screen pixels from the bottom-left corner,
// y up, the same space the UI lays itself out in.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Change of position since the previous frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A scripted input stream that cannot be read or played: the message names the stream, the line and,
// while playing, the frame and the path at fault.
class ScriptedInputError : public std::runtime_error {
public:
    explicit ScriptedInputError(const std::string& message) : std::runtime_error(message) {}
};

// One line of a scripted input stream, as read: what happens, at which frame, and where it was written.
struct ScriptedTouch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

struct ScriptedInputEvent {
    enum class Kind { Touch, Press, Release, Click, Drag, Key, Quit, Pause, Resume };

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

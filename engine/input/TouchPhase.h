#pragma once

// Where a finger is in its life during one frame.

#include <ostream>
#include <string_view>

namespace engine {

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

}  // namespace engine

#pragma once

namespace engine {

// Tells the frame loop how much real time each frame covers.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the previous frame (for the first frame, since the clock was made).
    virtual double NextFrameSeconds() = 0;
};

}  // namespace engine

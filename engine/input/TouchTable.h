#pragma once

// The fingers on the screen, turned into the frame's touches: sources report fingers going down, moving
// and going up, and the table works out each touch's phase and position change since the last frame.
// Touches keep the order their fingers went down in.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/math/Vector2.h"

namespace engine {

class TouchTable {
public:
    // A new frame: fingers lifted or cancelled last frame are gone, the rest are held in place.
    void BeginFrame();

    // Each is an error (std::invalid_argument naming the finger) when the finger is not in the state
    // the operation needs; a finger goes down and up in different frames.
    void Down(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Up(int fingerId, Vector2 position);
    void Cancel(int fingerId, Vector2 position);

    // Down and not lifted or cancelled this frame.
    bool IsHeld(int fingerId) const;
    // The lowest id that no touch of this frame uses.
    int FreeFingerId() const;

    const std::vector<Touch>& Touches() const { return touches; }
    const Touch* Find(int fingerId) const;

private:
    std::optional<std::size_t> IndexOf(int fingerId) const;
    std::size_t RequireHeld(int fingerId, const char* operation) const;
    void Lift(int fingerId, Vector2 position, TouchPhase phase, const char* operation);

    std::vector<Touch> touches;
    // Where each touch's finger was at the start of the frame, parallel to touches.
    std::vector<Vector2> frameStart;
};

}  // namespace engine

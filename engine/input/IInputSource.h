#pragma once

// Something that feeds the input at the start of each frame: a scripted stream, the viewer's mouse
// and keyboard.

namespace engine {

class InputFeed;

class IInputSource {
public:
    virtual ~IInputSource() = default;

    // Applies what happened since the last frame; an error stops the frame with the exception.
    virtual void Feed(InputFeed& feed) = 0;
};

}  // namespace engine

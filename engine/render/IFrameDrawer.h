#pragma once

// What the viewer's world system calls at the render hook to draw the frame.

namespace engine {

class IFrameDrawer {
public:
    virtual ~IFrameDrawer() = default;

    virtual void DrawFrame() = 0;
};

}  // namespace engine

#pragma once

// An OpenGL 3.3 core context that is current on this thread for its whole life, with whatever it was
// made on (an SDL window, an EGL display). Closing it is its destruction.

#include <string>

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;

    // What made it and what draws, for logs: "SDL offscreen, Mesa ... llvmpipe".
    virtual std::string Describe() const = 0;
};

}  // namespace engine

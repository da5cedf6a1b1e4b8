/*
 * Reads OpenGL's error state after a group of calls and throws with the caller's label, which
 * names the group and not the single call that failed.
 */
#include "engine/render/GlError.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/render/OpenGl.h"

namespace engine {

namespace {

// A code without a case is given in hexadecimal, so 1283 becomes 0x503.
std::string ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default: {
            std::ostringstream hex;
            hex << "0x" << std::hex << error;
            return hex.str();
        }
    }
}

}  // namespace

// Reports the first error read and drops the rest. It needs a current context, and errors left
// unchecked by earlier code are blamed on this caller.
void ThrowOnGlError(const char* where) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // Later errors belong to the same failure; clear them so the next check starts clean.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(std::string(where) + ": OpenGL error " + ErrorName(error));
}

}  // namespace engine

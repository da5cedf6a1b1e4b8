#pragma once

// Turns a pending OpenGL error into an exception that says which step of the renderer failed.

namespace engine {

// Throws std::runtime_error "<where>: OpenGL error <name>" when glGetError reports one.
void ThrowOnGlError(const char* where);

}  // namespace engine

/*
 * Brings up SDL video, a window and an OpenGL context in that order, and takes them down in
 * reverse. A constructor that throws gets no destructor call, so each failing step undoes the
 * earlier ones itself. Afterwards the drawing code works against the current context and Present
 * shows each finished frame.
 */
#include "engine/render/SdlGlWindow.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/OpenGl.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& step) {
    throw std::runtime_error("SdlGlWindow: " + step + ": " + SDL_GetError());
}

std::string GlString(GLenum name) {
    // glGetString gives null when it fails, for example without a current context, and a
    // std::string must not be built from null.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

SdlGlWindow::SdlGlWindow(const Settings& settings) {
    // Over SDL_VIDEODRIVER too: an offscreen render must not open a window because the shell asked for one.
    if (settings.videoDriver.empty()) {
        // Drops an override set by an earlier window in the same process, so that the environment
        // variable counts again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.videoDriver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("starting SDL video");
    driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
    // SDL reads these attributes while making the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width, settings.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("making the " + std::to_string(settings.width) + " x " + std::to_string(settings.height) +
             " window");
    }
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) {
        // The message is built before Release, whose own SDL calls could replace the error text.
        const std::string message = std::string("making an OpenGL 3.3 core context with the '") + driver +
                                    "' video driver: " + SDL_GetError();
        Release();
        throw std::runtime_error("SdlGlWindow: " + message);
    }
    // Without vsync support the swap just does not wait.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

SdlGlWindow::~SdlGlWindow() {
    Release();
}

// SDL counts its subsystem starts, so this must run once for each successful start. Either the
// constructor's failure path or the destructor calls it, not both.
void SdlGlWindow::Release() {
    // The context goes before the window it was made for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlGlWindow::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

int SdlGlWindow::DrawableWidth() const {
    int width = 0;
    // SDL accepts null for the dimension that is not wanted.
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int SdlGlWindow::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

void SdlGlWindow::Present() const {
    SDL_GL_SwapWindow(window);
}

std::string SdlGlWindow::Describe() const {
    return "SDL " + driver + ", " + GlString(GL_VENDOR) + " " + GlString(GL_RENDERER) + ", OpenGL " +
           GlString(GL_VERSION);
}

}  // namespace engine

#pragma once

// ImGui for one GL context: its own ImGui context and the OpenGL 3 renderer, with SDL's platform side
// when there is a window. Without one the display size is set by hand each frame and time advances a
// fixed step, so offscreen frames never depend on the mouse or the clock. No ini file is written.

#include "engine/math/Vector2.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine {

class ImGuiLayer {
public:
    // The window may be null (offscreen); the GL context must be current. A backend that does not
    // start is a std::runtime_error naming it.
    ImGuiLayer(SDL_Window* window, void* glContext);
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    void HandleEvent(const SDL_Event& event);
    // The mouse is over one of ImGui's own windows.
    bool WantsMouse() const;

    // Offscreen, the display is displaySize points with one pixel each; with a window SDL says.
    void BeginFrame(Vector2 displaySize);
    // Draws the frame into the bound framebuffer.
    void EndFrame();

    // Valid between BeginFrame and EndFrame.
    ImDrawList& BackgroundDrawList() const;
    ImFont& Font() const;

private:
    ImGuiContext* context = nullptr;
    SDL_Window* window = nullptr;
    bool rendererStarted = false;
    bool platformStarted = false;
};

}  // namespace engine

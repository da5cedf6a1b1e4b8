#pragma once

// SDL's video, one window and its OpenGL 3.3 core context, made current. The window may be hidden
// (rendering offscreen through SDL's offscreen driver) or shown and resizable (the playable viewer).

#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/GlContext.h"

struct SDL_Window;

namespace engine {

class SdlGlWindow final : public GlContext {
public:
    struct Settings {
        std::string title;
        int width = 540;
        int height = 960;
        bool visible = true;
        bool vsync = true;
        // An SDL video driver to use ("offscreen"); empty leaves the choice to SDL and SDL_VIDEODRIVER.
        std::string videoDriver;
    };

    // Each step that fails is a std::runtime_error naming it with SDL's message.
    explicit SdlGlWindow(const Settings& settings);
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;
    ~SdlGlWindow() override;

    SDL_Window* Window() const { return window; }
    void* Context() const { return context; }
    // In window coordinates (what mouse events use).
    Vector2 WindowSize() const;
    // In pixels (what GL draws), larger than the window size on high-density displays.
    int DrawableWidth() const;
    int DrawableHeight() const;

    void Present() const;
    std::string Describe() const override;

private:
    void Release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string driver;
};

}  // namespace engine

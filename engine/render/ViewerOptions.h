#pragma once

// How a viewer opens: in a window people play in, or offscreen for screenshots; the size of either;
// the phone screen the game sees (the UI canvases' reference size, letterboxed into the window); and
// the key map.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/KeyMap.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"

namespace engine {

enum class ViewerMode {
    // A shown, resizable window fed by the mouse and keyboard.
    Window,
    // No window: frames go to an image of the given size (SDL's offscreen driver, else EGL).
    Offscreen,
};

struct ViewerOptions {
    ViewerMode mode = ViewerMode::Window;
    std::string title = "Drone";
    // The window's first size in window units, or the offscreen image's size in pixels.
    int width = 540;
    int height = 960;
    Vector2 screenSize = Canvas::defaultReferenceSize;
    KeyMap keyMap = KeyMap::Default();
    // Each toggled by its key, which keyMap must bind.
    std::vector<DebugPanel> debugPanels;
    bool vsync = true;
};

}  // namespace engine

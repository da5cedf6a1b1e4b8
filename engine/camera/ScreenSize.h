#pragma once

// The pixel size of the display the cameras draw to; the viewer sets the window's, headless runs keep
// the portrait default that the UI is laid out for.

namespace engine {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

}  // namespace engine

#pragma once

// Shows a booted game through the engine's viewer: a window the player plays in, or frames rendered
// offscreen for a screenshot. The viewer steps the world itself, one frame per viewer frame.

#include <filesystem>

#include "app/src/FrameLimit.h"
#include "app/src/GameWorld.h"

namespace dronegame {

class IViewerRunner {
public:
    virtual ~IViewerRunner() = default;

    // Frames until the limit or until the player closes the window or presses Escape. The viewer is
    // closed on return, so the world can quit.
    virtual void PlayInWindow(GameWorld& game, const FrameLimit& limit) = 0;
    // Frames offscreen until the limit, then the last one written as a PNG.
    virtual void RenderScreenshot(GameWorld& game, const FrameLimit& limit,
                                  const std::filesystem::path& file) = 0;
};

}  // namespace dronegame

#pragma once

// Runs the game through the engine's viewer (engine/render): SDL2 and OpenGL in a window, or offscreen.

#include <filesystem>

#include "app/src/IViewerRunner.h"

namespace dronegame {

class EngineViewerRunner final : public IViewerRunner {
public:
    void PlayInWindow(GameWorld& game, const FrameLimit& limit) override;
    void RenderScreenshot(GameWorld& game, const FrameLimit& limit,
                          const std::filesystem::path& file) override;
};

}  // namespace dronegame

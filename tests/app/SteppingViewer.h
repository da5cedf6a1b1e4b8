#pragma once

// A viewer for tests: it steps the world the way the engine's viewer does, without drawing, and notes
// how it was asked to run and on which clock.

#include <filesystem>
#include <optional>

#include "app/src/IViewerRunner.h"
#include "engine/core/RealClock.h"

namespace dronegame::testing {

class SteppingViewer final : public IViewerRunner {
public:
    void PlayInWindow(GameWorld& game, const FrameLimit& limit) override {
        ++windows;
        Step(game, limit);
    }
    void RenderScreenshot(GameWorld& game, const FrameLimit& limit,
                          const std::filesystem::path& file) override {
        screenshot = file;
        Step(game, limit);
    }

    int windows = 0;
    std::optional<std::filesystem::path> screenshot;
    bool ranOnRealClock = false;

private:
    void Step(GameWorld& game, const FrameLimit& limit) {
        ranOnRealClock = dynamic_cast<const engine::RealClock*>(&game.GetWorld().GetClock()) != nullptr;
        for (int frames = 0; !limit.Reached(frames); ++frames) game.GetWorld().Step();
    }
};

}  // namespace dronegame::testing

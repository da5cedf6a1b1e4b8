#include "app/viewer/EngineViewerRunner.h"

#include <memory>
#include <string>

#include "app/viewer/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/render/Viewer.h"
#include "engine/render/ViewerOptions.h"

namespace dronegame {
namespace {

std::unique_ptr<engine::Viewer> Open(GameWorld& game, engine::ViewerMode mode) {
    engine::ViewerOptions options;
    options.mode = mode;
    options.title = "Drone Game";
    auto viewer = engine::Viewer::Open(game.GetWorld(), options);
    engine::Log::Info("dronegame: drawing with " + viewer->Describe());
    return viewer;
}

}  // namespace

void EngineViewerRunner::PlayInWindow(GameWorld& game, const FrameLimit& limit) {
    const auto viewer = Open(game, engine::ViewerMode::Window);
    FramePacer pacer(game.Platform().GetApplication());
    for (int frames = 0; !limit.Reached(frames) && !viewer->ShouldQuit(); ++frames) {
        viewer->Frame();
        pacer.WaitForNextFrame();
    }
}

void EngineViewerRunner::RenderScreenshot(GameWorld& game, const FrameLimit& limit,
                                          const std::filesystem::path& file) {
    const auto viewer = Open(game, engine::ViewerMode::Offscreen);
    int frames = 0;
    for (; !limit.Reached(frames); ++frames) viewer->Frame();
    viewer->WriteScreenshot(file);
    engine::Log::Info("dronegame: wrote " + file.string() + " after " + std::to_string(frames) + " frames");
}

}  // namespace dronegame

/*
 * Drives a game through the engine's viewer, either paced in a window or unpaced offscreen. Both
 * runs build a state machine board, open a viewer whose debug panel reads that board, and then
 * step frames until the limit. The panel holds a reference to the board, so the board has to
 * outlive the viewer.
 */
#include "app/viewer/EngineViewerRunner.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/viewer/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/render/Viewer.h"
#include "engine/render/ViewerOptions.h"
#include "foundation/debug/StateMachineBoard.h"

namespace dronegame {
namespace {

constexpr const char* stateMachinesKey = "F2";

// The default keys, with the state machines' panel before the viewer's own help and quit keys.
engine::KeyMap KeysWithStateMachines() {
    std::vector<engine::KeyBinding> bindings = engine::KeyMap::Default().Bindings();
    const auto help = std::find_if(bindings.begin(), bindings.end(), [](const engine::KeyBinding& binding) {
        return binding.key == engine::KeyMap::helpKey;
    });
    // Inserting at the found position puts the new key just before help. If the defaults have no
    // help key, find_if returns end and the key is appended.
    bindings.insert(help, {stateMachinesKey, "Show or hide the state machines (debug)", ""});
    return engine::KeyMap(std::move(bindings));
}

engine::DebugPanel StateMachinesPanel(Brisko::Fsm::StateMachineBoard& board) {
    return {stateMachinesKey, "State machines", {"owner", "current state", "last transition"}, [&board] {
                // Refreshed on each call of the callback, so the rows show the machines as they
                // are at that moment.
                board.Refresh();
                std::vector<std::vector<std::string>> rows;
                for (auto& row : board.Rows()) {
                    // The order of the three strings must match the column headings above.
                    rows.push_back(
                        {std::move(row.owner), std::move(row.stateCurrent), std::move(row.transition)});
                }
                return rows;
            }};
}

std::unique_ptr<engine::Viewer> Open(GameWorld& game, engine::ViewerMode mode,
                                     Brisko::Fsm::StateMachineBoard& board) {
    engine::ViewerOptions options;
    options.mode = mode;
    options.title = "Drone Game";
    options.keyMap = KeysWithStateMachines();
    options.debugPanels.push_back(StateMachinesPanel(board));
    auto viewer = engine::Viewer::Open(game.GetWorld(), options);
    engine::Log::Info("dronegame: drawing with " + viewer->Describe());
    return viewer;
}

}  // namespace

void EngineViewerRunner::PlayInWindow(GameWorld& game, const FrameLimit& limit) {
    // Made before the viewer and gone after it; it takes in machines while its panel is shown.
    Brisko::Fsm::StateMachineBoard board(game.GetWorld().GetServices().GetRegistry(), false);
    const auto viewer = Open(game, engine::ViewerMode::Window, board);
    // Made after the viewer, because the pacer's first deadline counts from its construction and
    // the time spent opening the window should not use it up.
    FramePacer pacer(game.Platform().GetApplication());
    // The limit and the quit request are tested before each frame, so a limit already reached at 0
    // draws nothing.
    for (int frames = 0; !limit.Reached(frames) && !viewer->ShouldQuit(); ++frames) {
        viewer->Frame();
        pacer.WaitForNextFrame();
    }
}

void EngineViewerRunner::RenderScreenshot(GameWorld& game, const FrameLimit& limit,
                                          const std::filesystem::path& file) {
    Brisko::Fsm::StateMachineBoard board(game.GetWorld().GetServices().GetRegistry(), false);
    // Declared after the board so that it is destroyed first.
    const auto viewer = Open(game, engine::ViewerMode::Offscreen, board);
    int frames = 0;
    // No pacer and no quit check here: frames run as fast as they render, and only the limit ends
    // the loop.
    for (; !limit.Reached(frames); ++frames) viewer->Frame();
    viewer->WriteScreenshot(file);
    engine::Log::Info("dronegame: wrote " + file.string() + " after " + std::to_string(frames) + " frames");
}

}  // namespace dronegame

/*
 * Carries one run from its options to its exit code. The options fix a mode, and the mode decides
 * the clock, whether the run can start here and what drives the frames. A failure before the world
 * exists returns at once. After that, errors from the frames and from quitting are logged and kept
 * in the status, so that quitting is still tried after a failed frame.
 */
#include "app/src/GameRun.h"

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/src/AppBootstrap.h"
#include "app/src/ExitCode.h"
#include "app/src/FrameLimit.h"
#include "app/src/HeadlessLoop.h"
#include "app/src/ShutdownSignals.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "foundation/debug/StateMachineBoard.h"

namespace dronegame {
namespace {

enum class RunMode { Headless, Window, Screenshot };

constexpr std::string_view prefix = "dronegame: ";

// Multi-line messages (every problem of the content) become one log line each, under the heading.
void LogLines(std::string_view heading, const std::string& text) {
    // A text of one line shares the heading's line; a text of two lines logs three, the heading
    // alone and then each line indented.
    if (text.find('\n') == std::string::npos) {
        engine::Log::Error(std::string(prefix) + std::string(heading) + " " + text);
        return;
    }
    engine::Log::Error(std::string(prefix) + std::string(heading));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) engine::Log::Error(std::string(prefix) + "  " + line);
}

// Why the mode cannot run here, if it cannot.
std::optional<std::string> Unavailable(RunMode mode, const IViewerRunner* viewer, bool hasDisplay) {
    // Headless needs neither a viewer nor a display, so it is settled first.
    if (mode == RunMode::Headless) return std::nullopt;
    if (viewer == nullptr) {
        return std::string("this build has no viewer, so it cannot ") +
               (mode == RunMode::Screenshot ? "render a screenshot" : "open a window") +
               "; run with --headless";
    }
    // A screenshot is rendered offscreen, so only a window asks for a display.
    if (mode == RunMode::Window && !hasDisplay) {
        return std::string(
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with "
            "--headless, e.g. --headless --frames 300");
    }
    return std::nullopt;
}

// A screenshot wins over --headless, so giving both still needs a build with a viewer.
RunMode ModeOf(const AppOptions& options) {
    if (options.screenshotFile) return RunMode::Screenshot;
    return options.headless ? RunMode::Headless : RunMode::Window;
}

// The viewer is used without a null test, because RunGame has already turned away a window or
// screenshot without one. In the same way screenshotFile is set whenever the mode is Screenshot,
// since ModeOf chose the mode by it.
void RunFrames(RunMode mode, const AppOptions& options, GameWorld& game, IViewerRunner* viewer,
               const FrameLimit& limit) {
    switch (mode) {
        case RunMode::Headless: {
            // Outlives the loop, which is given a plain pointer to it, and stays empty unless the
            // log was asked for.
            std::optional<Brisko::Fsm::StateMachineBoard> board;
            if (options.logStateMachines) board.emplace(game.GetWorld().GetServices().GetRegistry(), true);
            RunHeadless(game.GetWorld(), limit, board ? &*board : nullptr);
            return;
        }
        case RunMode::Window:
            viewer->PlayInWindow(game, limit);
            return;
        case RunMode::Screenshot:
            viewer->RenderScreenshot(game, limit, *options.screenshotFile);
            return;
    }
}

// Returns null after logging a content error, which is caught here because the plan still names
// the folder for the heading. Other exceptions, PlanBoot's included, pass on to RunGame.
std::unique_ptr<GameWorld> Boot(const AppOptions& options, RunMode mode, IGameComposition& composition) {
    // The window plays in real time; headless runs and screenshots repeat frame for frame.
    const engine::ClockKind clock =
        mode == RunMode::Window ? engine::ClockKind::Real : engine::ClockKind::Deterministic;
    const BootPlan plan = PlanBoot(options, clock);
    // Logged before the boot, so a run that fails to start still shows its folders, and a fresh
    // seed can be given again with --seed.
    engine::Log::Info(std::string(prefix) + "content " + plan.content.Directory().string() + ", data " +
                      plan.dataDirectory.Path().string() + ", seed " + std::to_string(plan.world.seed));
    try {
        return BootGame(plan, composition);
    } catch (const engine::ContentError& error) {
        LogLines("the content in " + plan.content.Directory().string() + " cannot be used:", error.what());
        return nullptr;
    }
}

}  // namespace

int RunGame(const AppOptions& options, IGameComposition& composition, IViewerRunner* viewer,
            bool hasDisplay) {
    const RunMode mode = ModeOf(options);
    if (const auto reason = Unavailable(mode, viewer, hasDisplay)) {
        engine::Log::Error(std::string(prefix) + *reason);
        return ExitCode::failure;
    }
    // Made before the boot and alive until the return, since FrameLimit keeps a reference to it. A
    // stop requested by the end of the boot ends a headless run before its first frame.
    const ShutdownSignals signals;
    std::unique_ptr<GameWorld> game;
    try {
        game = Boot(options, mode, composition);
    } catch (const std::exception& error) {
        LogLines("cannot start:", error.what());
        return ExitCode::failure;
    }
    // Boot has already logged the reason.
    if (!game) return ExitCode::failure;

    int status = ExitCode::success;
    try {
        RunFrames(mode, options, *game, viewer, FrameLimit(options.frames, game->GetInput(), signals));
    } catch (const std::exception& error) {
        LogLines("frame " + std::to_string(game->GetWorld().GetTime().FrameCount()) + " failed:",
                 error.what());
        status = ExitCode::failure;
    }
    // Called here and not left to the destructor, which would log a failure but could not change
    // the exit code.
    try {
        game->Quit();
    } catch (const std::exception& error) {
        LogLines("quitting failed:", error.what());
        status = ExitCode::failure;
    }
    // A stop signal alone is not a failure: the status stays success unless a frame or the quit
    // failed.
    if (signals.StopRequested()) {
        engine::Log::Info(std::string(prefix) + "stopped by signal " + std::to_string(signals.Signal()));
    }
    engine::Log::Info(std::string(prefix) + "quit after " +
                      std::to_string(game->GetWorld().GetTime().FrameCount()) + " frames");
    return status;
}

}  // namespace dronegame

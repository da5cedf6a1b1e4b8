#pragma once

// One run of the executable after its options were read: boot, the frames (headless, in a window, or
// offscreen for a screenshot), then a clean quit that saves, also after a frame failed or a stop signal.
// Logs go to stderr, one line each.

#include "app/src/AppOptions.h"
#include "app/src/IGameComposition.h"
#include "app/src/IViewerRunner.h"

namespace dronegame {

// The exit code (ExitCode). `viewer` is null in a build without one; a window or screenshot then fails.
// `hasDisplay` says whether a window can be shown.
int RunGame(const AppOptions& options, IGameComposition& composition, IViewerRunner* viewer, bool hasDisplay);

}  // namespace dronegame

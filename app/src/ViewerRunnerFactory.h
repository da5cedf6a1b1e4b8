#pragma once

// The viewer this build of the executable has: the engine's when it was built with its renderer, none
// otherwise (the executable links one of the two definitions).

#include <memory>

#include "app/src/IViewerRunner.h"

namespace dronegame {

std::unique_ptr<IViewerRunner> MakeViewerRunner();

}  // namespace dronegame

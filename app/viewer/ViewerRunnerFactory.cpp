/*
 * Gives the executable the viewer that draws through the engine's renderer.
 */
#include "app/src/ViewerRunnerFactory.h"

#include "app/viewer/EngineViewerRunner.h"

namespace dronegame {

std::unique_ptr<IViewerRunner> MakeViewerRunner() {
    return std::make_unique<EngineViewerRunner>();
}

}  // namespace dronegame

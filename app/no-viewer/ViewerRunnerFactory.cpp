#include "app/src/ViewerRunnerFactory.h"

namespace dronegame {

// Built without engine/render: windows and screenshots are refused with a message naming --headless.
std::unique_ptr<IViewerRunner> MakeViewerRunner() {
    return nullptr;
}

}  // namespace dronegame

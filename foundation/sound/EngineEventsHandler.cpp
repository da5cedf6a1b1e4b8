/*
 * Passes the engine's quit callback on to subscribers by executing the command.
 */
#include "foundation/sound/EngineEventsHandler.h"

namespace Game::Scripts::Infrastructure {

void EngineEventsHandler::OnApplicationQuit() {
    _onApplicationQuitEvent.Execute();
}

}  // namespace Game::Scripts::Infrastructure

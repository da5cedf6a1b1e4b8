/*
 * Sends each line the state-machine library reports to the engine log at info level.
 */
#include "foundation/debug/StateMachineLog.h"

#include <string>

#include "engine/core/Log.h"
#include "state-machines/Fsm/LogSink.h"

namespace Brisko::Fsm {

void RouteStateMachineLogToEngineLog() {
    SetLogSink([](const std::string& line) { engine::Log::Info(line); });
}

}  // namespace Brisko::Fsm

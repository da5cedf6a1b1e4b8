#pragma once

// The state-machine library stands apart from the engine and writes its report lines (a debugging
// condition's results) through its own hook; the composition root points that hook at the engine log,
// so those lines go wherever the engine's lines go (stderr, or a capture in tests).

namespace Brisko::Fsm {

// Idempotent; the hook reads the engine log's sink at each line, so it holds no state of its own.
void RouteStateMachineLogToEngineLog();

}  // namespace Brisko::Fsm

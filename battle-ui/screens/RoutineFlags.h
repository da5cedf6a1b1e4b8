#pragma once

// Waits for the screens' routines on flags that tween completions and end actions set. Made outside
// the routines' bodies, so no closure type lands in a coroutine frame.

#include <memory>
#include <utility>

#include "engine/routine/RoutineWaits.h"

namespace Game::UI {

// Until `flag` is set; it is cleared as the wait ends, ready for the next step.
inline engine::WaitUntil UntilRaised(bool& flag) {
    return engine::WaitUntil([&flag] { return std::exchange(flag, false); });
}

inline engine::WaitUntil UntilSet(std::shared_ptr<bool> flag) {
    return engine::WaitUntil([flag = std::move(flag)] { return *flag; });
}

inline engine::WaitUntil UntilCount(std::shared_ptr<int> counted, int target) {
    return engine::WaitUntil([counted = std::move(counted), target] { return *counted >= target; });
}

}  // namespace Game::UI

#pragma once

#include "engine/core/Disposable.h"

namespace engine::detail {

// A subscription that was over before it began.
inline DisposablePtr FinishedSubscription() {
    auto finished = MakeDisposable(nullptr);
    finished->Dispose();
    return finished;
}

}  // namespace engine::detail

/*
 * Keeps callbacks until completion and then runs them once, handing each the operation itself.
 */
#include "engine/scene/AsyncOperation.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void AsyncOperation::AddCompletedCallback(Callback callback) {
    if (!callback) {
        throw std::invalid_argument("AsyncOperation::AddCompletedCallback: empty callback for scene '" +
                                    sceneName + "'");
    }
    if (done) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float value) {
    // Full progress here does not mean done; only Complete sets that.
    progress = std::clamp(value, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    // Both fields are set before the callbacks run, so they see a finished operation.
    progress = 1.0f;
    done = true;
    // Callbacks added while these run (done is already set) run at once, inside AddCompletedCallback.
    const std::vector<Callback> pending = std::move(callbacks);
    callbacks.clear();
    for (const Callback& callback : pending) callback(*this);
}

}  // namespace engine

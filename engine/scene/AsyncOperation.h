#pragma once

// The progress of a scene load or unload. Completion comes at the end of a later frame than the request;
// the completion callbacks then run in the order they were added. A callback added after completion
// runs at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    explicit AsyncOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName; }
    bool IsDone() const { return done; }
    // 0 at the request, 1 when done.
    float Progress() const { return progress; }
    void AddCompletedCallback(Callback callback);

    // Scene manager side.
    void SetProgress(float value);
    void Complete();

private:
    std::string sceneName;
    std::vector<Callback> callbacks;
    float progress = 0.0f;
    bool done = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine

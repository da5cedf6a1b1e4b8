#pragma once

// The running world's tween runner (an engine service, one per thread), so components and services
// make tweens without being handed it; null when no world runs.

#include <string_view>

#include "engine/tween/TweenRunner.h"

namespace engine {

TweenRunner* CurrentTweenRunner();

// The current runner, or an error naming the caller when no world runs.
TweenRunner& RequireCurrentTweenRunner(std::string_view caller);

// Makes a runner current for its lifetime. Scopes stack: the newest live one is current, and a
// scope may end in any order (two worlds of one test need not end in reverse).
class CurrentTweenRunnerScope {
public:
    explicit CurrentTweenRunnerScope(TweenRunner& runner);
    CurrentTweenRunnerScope(const CurrentTweenRunnerScope&) = delete;
    CurrentTweenRunnerScope& operator=(const CurrentTweenRunnerScope&) = delete;
    ~CurrentTweenRunnerScope();

private:
    friend TweenRunner* CurrentTweenRunner();

    TweenRunner& runner;
    CurrentTweenRunnerScope* older;
    CurrentTweenRunnerScope* newer = nullptr;
};

}  // namespace engine

#pragma once

// The current world's tween runner (one per thread), so components and services make tweens without
// being handed it; null when no world is current. The world makes it current together with its
// scheduler (World::Step, World::MakeCurrent); a bare scope serves tests of the runner alone.

#include <string_view>

#include "engine/tween/TweenRunner.h"

namespace engine {

TweenRunner* CurrentTweenRunner();

// The current runner, or an error naming the caller when no world is current.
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

/*
 * Tracks the thread's current tween runner through a doubly linked list of scopes, newest first. A
 * scope links itself in on construction and out on destruction, so it must end on the thread that
 * opened it.
 */
#include "engine/tween/CurrentTweenRunner.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

thread_local CurrentTweenRunnerScope* newestScope = nullptr;

}  // namespace

TweenRunner* CurrentTweenRunner() {
    return newestScope ? &newestScope->runner : nullptr;
}

TweenRunner& RequireCurrentTweenRunner(std::string_view caller) {
    TweenRunner* current = CurrentTweenRunner();
    if (current == nullptr) {
        throw std::logic_error(
            std::string(caller) +
            ": no current tween runner; run inside a world or open a CurrentTweenRunnerScope");
    }
    return *current;
}

CurrentTweenRunnerScope::CurrentTweenRunnerScope(TweenRunner& runner) : runner(runner), older(newestScope) {
    if (older) older->newer = this;
    newestScope = this;
}

CurrentTweenRunnerScope::~CurrentTweenRunnerScope() {
    // A newer scope still lives, so the current runner stays as it is and only the links close
    // around this one.
    if (newer) {
        newer->older = older;
    } else {
        newestScope = older;
    }
    if (older) older->newer = newer;
}

}  // namespace engine

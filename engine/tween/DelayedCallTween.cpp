/*
 * Runs its action once, on the first Apply whose progress reaches 1; earlier calls do nothing.
 */
#include "engine/tween/DelayedCallTween.h"

#include <utility>

namespace engine {

DelayedCallTween::DelayedCallTween(double seconds, std::function<void()> action)
    : TweenCore(seconds), action(std::move(action)) {}

void DelayedCallTween::Release() {
    TweenCore::Release();
    action = nullptr;
}

void DelayedCallTween::Apply(int, float progress) {
    if (called || progress < 1.0f) return;
    // Set before the call, so an Apply made from within the action cannot run it again.
    called = true;
    action();
}

}  // namespace engine

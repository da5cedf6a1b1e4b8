#pragma once

// A tween that changes nothing and runs an action once its time has passed.

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

class DelayedCallTween final : public TweenCore {
public:
    DelayedCallTween(double seconds, std::function<void()> action);

    void Release() override;

private:
    void Start() override {}
    void Apply(int loopIndex, float progress) override;

    std::function<void()> action;
    bool called = false;
};

}  // namespace engine

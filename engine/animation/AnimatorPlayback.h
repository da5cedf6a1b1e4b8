#pragma once

// The running state machine of one animator: its parameter values, the current state and how far it
// has played. Step advances the time, collects the events passed and takes at most one transition.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimatorPlayback {
public:
    struct PassedEvent {
        const AnimationEvent* event;
        std::size_t state;
    };

    // Parameters back to their defaults, the default state from its start; null empties it.
    void Reset(std::shared_ptr<const AnimatorController> newController);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    AnimatorParameterValue& Value(std::size_t parameter) { return values[parameter]; }
    const AnimatorParameterValue& Value(std::size_t parameter) const { return values[parameter]; }

    void Enter(std::size_t state, float normalizedTime = 0.0f);
    std::size_t CurrentState() const { return currentState; }
    // Whole cycles played plus the fraction of the current one.
    float NormalizedTime() const { return normalizedTime; }

    // `seconds` is already scaled by the animator's speed; events are appended to `passed`.
    void Step(float seconds, std::vector<PassedEvent>& passed);

private:
    // Where a step started, in the state it started in.
    struct StepStart {
        float before;
        bool loop;
        bool entered;
    };

    bool Holds(const AnimatorController::Condition& condition) const;
    bool ExitTimeReached(const AnimatorController::Transition& transition, const StepStart& step) const;
    bool TryTransitions(const std::vector<AnimatorController::Transition>& transitions, const StepStart& step,
                        bool fromAnyState);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<AnimatorParameterValue> values;
    std::size_t currentState = 0;
    float normalizedTime = 0.0f;
    // The first step in a state also counts a point lying exactly at its start.
    bool justEntered = true;
};

}  // namespace engine

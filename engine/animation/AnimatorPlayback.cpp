/*
 * Advances one animator through its controller's states. Reset loads the default values and enters
 * the default state; each Step then moves the normalized time, appends the events passed, and
 * tries any-state transitions before the current state's own. Events and exit times share the same
 * point counting, so both treat loops and the first step in a state alike. Without a controller,
 * Step does nothing.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// How many of the points p, p + 1, p + 2 ... (only p when not looping) lie at or below t.
int PointsUpTo(float t, float p, bool loop) {
    if (t < p) return 0;
    // Looping with t 2.5 and p 0.25 gives floor(2.25) + 1 = 3: the points 0.25, 1.25 and 2.25.
    return loop ? static_cast<int>(std::floor(t - p)) + 1 : 1;
}

// How many of those points lie strictly below t.
int PointsBelow(float t, float p, bool loop) {
    if (t <= p) return 0;
    // Differs from PointsUpTo only when t lies on a point: t 1.25 and p 0.25 give 1 here, 2 there.
    return loop ? static_cast<int>(std::ceil(t - p)) : 1;
}

// The points passed by a step from `before` to `after`; the first step in a state includes its start.
int PointsPassed(float before, float after, float p, bool loop, bool entered) {
    // A later step leaves out its own start, which the step before already counted. From 0.9 to
    // 2.3 with p 0.25, looping, that is 3 - 1 = 2 points.
    const int earlier = entered ? PointsBelow(before, p, loop) : PointsUpTo(before, p, loop);
    return PointsUpTo(after, p, loop) - earlier;
}

}  // namespace

void AnimatorPlayback::Reset(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    values.clear();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->Parameters()) {
        // A trigger starts unset even if its defaultBool is true.
        const bool flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        values.push_back({parameter.defaultFloat, parameter.defaultInt, flag});
    }
    Enter(controller->DefaultState());
}

void AnimatorPlayback::Enter(std::size_t state, float startTime) {
    currentState = state;
    normalizedTime = startTime;
    justEntered = true;
}

void AnimatorPlayback::Step(float seconds, std::vector<PassedEvent>& passed) {
    if (!controller) return;
    const AnimatorState& state = controller->States()[currentState];
    const float before = normalizedTime;
    normalizedTime += seconds * state.speed / state.length;
    // The flag is cleared before transitions are tried, because Enter sets it again for the new
    // state's first step.
    const StepStart step{before, state.loop, std::exchange(justEntered, false)};
    for (const AnimationEvent& event : state.events) {
        // A step over several cycles appends the same event once per pass; events come grouped by
        // their order in the state, not by time.
        for (int i = PointsPassed(before, normalizedTime, event.normalizedTime, state.loop, step.entered);
             i > 0; --i) {
            passed.push_back({&event, currentState});
        }
    }
    if (TryTransitions(controller->AnyStateTransitions(), step, true)) return;
    TryTransitions(controller->TransitionsFrom(currentState), step, false);
}

bool AnimatorPlayback::Holds(const AnimatorController::Condition& condition) const {
    const AnimatorParameterValue& value = values[condition.parameter];
    const bool isInt = controller->Parameters()[condition.parameter].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
    switch (condition.mode) {
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            // The threshold is cut to an int, so 3.0 matches the value 3.
            return value.intValue == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEquals:
            return value.intValue != static_cast<int>(condition.threshold);
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::Trigger:
            return value.boolValue;
        case AnimatorConditionMode::False:
            return !value.boolValue;
    }
    return false;
}

bool AnimatorPlayback::ExitTimeReached(const AnimatorController::Transition& transition,
                                       const StepStart& step) const {
    if (!transition.exitTime) return true;
    const float exitTime = *transition.exitTime;
    // Here the total time counts, so once reached the exit time stays reached: 1.5 means halfway
    // through the second cycle.
    if (!step.loop || exitTime >= 1.0f) return normalizedTime >= exitTime;
    // Only the step that crosses the point counts: with exit time 0.75, 0.7 to 0.8 passes and 0.8
    // to 0.9 does not, so the conditions must hold in that very step.
    return PointsPassed(step.before, normalizedTime, exitTime, true, step.entered) > 0;
}

bool AnimatorPlayback::TryTransitions(const std::vector<AnimatorController::Transition>& transitions,
                                      const StepStart& step, bool fromAnyState) {
    for (const AnimatorController::Transition& transition : transitions) {
        if (fromAnyState && transition.to == currentState && !transition.canTransitionToSelf) continue;
        if (!ExitTimeReached(transition, step)) continue;
        bool holds = true;
        for (const auto& condition : transition.conditions) holds = holds && Holds(condition);
        if (!holds) continue;
        // Triggers are used up only once the whole transition is taken; one that fails on another
        // condition leaves them set.
        for (const auto& condition : transition.conditions) {
            if (condition.mode == AnimatorConditionMode::Trigger)
                values[condition.parameter].boolValue = false;
        }
        Enter(transition.to);
        return true;
    }
    return false;
}

}  // namespace engine

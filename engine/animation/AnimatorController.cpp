/*
 * Turns a definition into a checked, read-only controller in which names are replaced by indices,
 * so playback does not have to search for them. The constructor indexes the parameters, checks the
 * states, picks the default state and then compiles the transitions, which rely on the earlier
 * steps. The first defect throws std::invalid_argument through Fail, so no half-valid controller
 * comes out of Create. Afterwards ParameterIndex and StateIndex answer lookups by id and by name.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/animation/AnimatorTypes.h"

namespace engine {

namespace {

// Decides which tests a parameter type allows: Greater on an Int passes, while Equals on a Float
// or True on a Trigger is refused and makes CompileCondition fail.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEquals:
            return type == AnimatorParameterType::Int;
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::False:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Trigger:
            return type == AnimatorParameterType::Trigger;
    }
    return false;
}

// Gives texts such as "transition 2 ('Idle' -> 'Run')"; the index counts from 0 in the
// definition's order.
std::string Describe(const AnimatorTransition& transition, std::size_t index) {
    const std::string from = transition.fromAnyState ? "Any State" : "'" + transition.from + "'";
    return "transition " + std::to_string(index) + " (" + from + " -> '" + transition.to + "')";
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Create(
    AnimatorControllerDefinition definition) {
    return std::shared_ptr<const AnimatorController>(new AnimatorController(std::move(definition)));
}

AnimatorController::AnimatorController(AnimatorControllerDefinition definition)
    : name(std::move(definition.name)),
      parameters(std::move(definition.parameters)),
      states(std::move(definition.states)) {
    // The definition's name, parameters and states have been moved out by now, so the checks must
    // use the members; its defaultState and transitions are still intact.
    IndexParameters();
    CheckStates();
    // An empty name selects the first state, which exists because CheckStates has refused an empty
    // list.
    defaultState =
        definition.defaultState.empty() ? 0 : RequireState(definition.defaultState, "the default state");
    // One list per state, sized before CompileTransitions writes to it by state index.
    stateTransitions.resize(states.size());
    CompileTransitions(definition.transitions);
}

// It must always throw: RequireState has no return after calling it, and the other checks go on as
// if the tested value were good.
void AnimatorController::Fail(const std::string& what) const {
    throw std::invalid_argument("AnimatorController '" + name + "': " + what);
}

void AnimatorController::IndexParameters() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string& parameterName = parameters[i].name;
        if (parameterName.empty()) Fail("a parameter has no name");
        // try_emplace leaves an existing entry alone, so on a clash it leads to the earlier
        // parameter. Comparing names then tells a repeated declaration from two names with one
        // hash, which is refused too because lookups go by id only.
        const auto [entry, inserted] = parameterById.try_emplace(HashParameterName(parameterName), i);
        if (!inserted) {
            const std::string& other = parameters[entry->second].name;
            if (other == parameterName) Fail("parameter '" + parameterName + "' is declared twice");
            Fail("parameters '" + other + "' and '" + parameterName + "' have the same id");
        }
    }
}

void AnimatorController::CheckStates() const {
    if (states.empty()) Fail("it has no state");
    // The views point into the states' names, which stay unchanged during the loop.
    std::unordered_set<std::string_view> seen;
    for (const AnimatorState& state : states) {
        if (state.name.empty()) Fail("a state has no name");
        if (!seen.insert(state.name).second) Fail("state '" + state.name + "' is declared twice");
        // Written as a negated comparison so that NaN fails as well; infinity is caught by
        // isfinite. Unlike the length, a speed of 0 passes its check below.
        if (!(state.length > 0.0f) || !std::isfinite(state.length)) {
            Fail("state '" + state.name + "' needs a positive length, not " + std::to_string(state.length));
        }
        if (!(state.speed >= 0.0f) || !std::isfinite(state.speed)) {
            Fail("state '" + state.name + "' needs a speed of 0 or more, not " + std::to_string(state.speed));
        }
        for (const AnimationEvent& event : state.events) {
            if (event.functionName.empty())
                Fail("an event of state '" + state.name + "' has no function name");
            // Both ends are allowed, and NaN fails since neither comparison holds for it.
            if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f)) {
                Fail("event '" + event.functionName + "' of state '" + state.name +
                     "' needs a normalized time in [0, 1], not " + std::to_string(event.normalizedTime));
            }
        }
    }
}

std::size_t AnimatorController::RequireState(const std::string& stateName, const std::string& where) const {
    if (const auto index = StateIndex(stateName)) return *index;
    Fail(where + " names state '" + stateName + "', which is not declared");
}

AnimatorController::Condition AnimatorController::CompileCondition(const AnimatorCondition& condition,
                                                                   const std::string& where) const {
    const auto index = ParameterIndex(HashParameterName(condition.parameter));
    // The name is compared too, because an undeclared name could hash to the id of a declared
    // parameter and silently test the wrong one.
    if (!index || parameters[*index].name != condition.parameter) {
        Fail(where + ": parameter '" + condition.parameter + "' is not declared");
    }
    if (!ModeFits(condition.mode, parameters[*index].type)) {
        Fail(where + ": the condition on parameter '" + condition.parameter + "' does not fit its type");
    }
    return {condition.mode, *index, condition.threshold};
}

void AnimatorController::CompileTransitions(const std::vector<AnimatorTransition>& transitions) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& source = transitions[i];
        const std::string where = Describe(source, i);
        Transition compiled{RequireState(source.to, where), {}, source.exitTime, source.canTransitionToSelf};
        for (const AnimatorCondition& condition : source.conditions) {
            compiled.conditions.push_back(CompileCondition(condition, where));
        }
        // Such a transition would have nothing that decides when it is taken.
        if (compiled.conditions.empty() && !compiled.exitTime)
            Fail(where + " needs a condition or an exit time");
        // Only the lower end is limited, so an exit time of 2.5 is accepted; NaN is refused.
        if (compiled.exitTime && !(*compiled.exitTime >= 0.0f)) Fail(where + " has a negative exit time");
        // For an any-state transition the `from` name is not looked up. The others go to their
        // source state's list, and both kinds keep the definition's order.
        if (source.fromAnyState) {
            if (compiled.exitTime) Fail(where + ": an any-state transition cannot have an exit time");
            anyStateTransitions.push_back(std::move(compiled));
        } else {
            stateTransitions[RequireState(source.from, where)].push_back(std::move(compiled));
        }
    }
}

std::optional<std::size_t> AnimatorController::ParameterIndex(int id) const {
    const auto found = parameterById.find(id);
    if (found == parameterById.end()) return std::nullopt;
    return found->second;
}

std::optional<std::size_t> AnimatorController::StateIndex(std::string_view stateName) const {
    // CheckStates refuses repeated names, so the first match is the only one.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return i;
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Holds an animator state machine in a form that runs on indexes instead of names. Create takes a
 * definition by value and hands back a shared const controller, so players read it while keeping
 * their own values and time elsewhere. A player starts at DefaultState, tries AnyStateTransitions,
 * then TransitionsFrom its current state, and uses the indexes found there directly on Parameters
 * and States.
 */
#pragma once

// A checked, compiled animator state machine: parameters by id, states by index, transitions with
// their conditions resolved to parameter indexes. A shared asset: many animators play one controller.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorControllerDefinition.h"

namespace engine {

class AnimatorController {
public:
    struct Condition {
        AnimatorConditionMode mode;
        // Index into Parameters(); a player's value list must use the same order.
        std::size_t parameter;
        float threshold;
    };
    struct Transition {
        std::size_t to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        bool canTransitionToSelf;
    };

    // Throws std::invalid_argument naming the controller and the faulty parameter, state or transition.
    static std::shared_ptr<const AnimatorController> Create(AnimatorControllerDefinition definition);

    const std::string& Name() const { return name; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    std::optional<std::size_t> ParameterIndex(int id) const;
    const std::vector<AnimatorState>& States() const { return states; }
    std::optional<std::size_t> StateIndex(std::string_view stateName) const;
    std::size_t DefaultState() const { return defaultState; }
    const std::vector<Transition>& AnyStateTransitions() const { return anyStateTransitions; }
    // The index is not checked: pass one below States().size(), such as DefaultState() or a
    // transition's target.
    const std::vector<Transition>& TransitionsFrom(std::size_t state) const {
        return stateTransitions[state];
    }

private:
    explicit AnimatorController(AnimatorControllerDefinition definition);

    void IndexParameters();
    void CheckStates() const;
    void CompileTransitions(const std::vector<AnimatorTransition>& transitions);
    Condition CompileCondition(const AnimatorCondition& condition, const std::string& where) const;
    std::size_t RequireState(const std::string& stateName, const std::string& where) const;
    [[noreturn]] void Fail(const std::string& what) const;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::unordered_map<int, std::size_t> parameterById;
    std::vector<AnimatorState> states;
    std::size_t defaultState = 0;
    std::vector<Transition> anyStateTransitions;
    // Indexed by source state, so even a state with no way out needs an entry, an empty list.
    std::vector<std::vector<Transition>> stateTransitions;
};

}  // namespace engine

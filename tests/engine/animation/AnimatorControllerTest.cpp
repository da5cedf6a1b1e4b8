/*
 * Checks that AnimatorController::Create refuses a faulty definition with std::invalid_argument
 * and picks the right default state. Valid builds a sound definition, and each row of the table
 * spoils it in one respect and gives a part of the message it expects. The rows reach into the
 * definition by position, so the order of states and transitions in Valid matters to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Index 0 of the states is "Movement" and index 1 is "Work"; the only transition is index 0.
// Reordering them breaks the rows below, whose messages quote these names.
AnimatorControllerDefinition Valid() {
    AnimatorControllerDefinition definition;
    definition.name = "Soldier";
    definition.parameters = {AnimatorParameter::Float("Speed"), AnimatorParameter::Int("Count"),
                             AnimatorParameter::Bool("Shoot"), AnimatorParameter::Trigger("Jump")};
    definition.states = {{"Movement", 1.0f, 1.0f, true, {}}, {"Work", 1.0f, 2.0f, true, {}}};
    definition.transitions = {
        {false, "Movement", "Work", {{AnimatorConditionMode::True, "Shoot", 0.0f}}, {}, true}};
    return definition;
}

struct BrokenCase {
    // Shown only when a broken definition is accepted; the tests themselves are numbered, as the
    // suite is given no name generator.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*breakIt)(AnimatorControllerDefinition&);
    const char* message;
};

class BrokenController : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenController, IsRejectedWithAMessageNamingTheControllerAndTheFault) {
    AnimatorControllerDefinition definition = Valid();
    GetParam().breakIt(definition);
    try {
        AnimatorController::Create(definition);
        // Reached only if Create did not throw. An exception of another type passes the catch
        // below and is reported by GoogleTest as a failure.
        FAIL() << "accepted: " << GetParam().what;
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("AnimatorController 'Soldier'"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, BrokenController,
    ::testing::Values(
        BrokenCase{"no states",
                   [](auto& d) {
                       // The transition goes too, since it would otherwise name states that no
                       // longer exist and add a second fault.
                       d.states.clear();
                       d.transitions.clear();
                   },
                   "no state"},
        BrokenCase{"twice a state", [](auto& d) { d.states.push_back(d.states[0]); },
                   "state 'Movement' is declared twice"},
        BrokenCase{"twice a parameter",
                   [](auto& d) { d.parameters.push_back(AnimatorParameter::Bool("Speed")); },
                   "parameter 'Speed' is declared twice"},
        BrokenCase{"zero length", [](auto& d) { d.states[1].length = 0.0f; },
                   "state 'Work' needs a positive length"},
        BrokenCase{"event past the end",
                   [](auto& d) {
                       // Event times are fractions of the state's length, so 1.5 lies past the end
                       // even though it would be a valid point in a later loop.
                       d.states[0].events = {{1.5f, "Shoot"}};
                   },
                   "event 'Shoot' of state 'Movement' needs a normalized time in [0, 1]"},
        BrokenCase{"unknown default", [](auto& d) { d.defaultState = "Patrol"; }, "names state 'Patrol'"},
        BrokenCase{"unknown target", [](auto& d) { d.transitions[0].to = "Patrol"; },
                   "transition 0 ('Movement' -> 'Patrol') names state 'Patrol'"},
        BrokenCase{"unknown parameter", [](auto& d) { d.transitions[0].conditions[0].parameter = "Shot"; },
                   "parameter 'Shot' is not declared"},
        BrokenCase{"mode of another type",
                   [](auto& d) {
                       // "Speed" is a float, and Equals is not accepted for floats; the integer
                       // "Count" could be compared this way.
                       d.transitions[0].conditions[0] = {AnimatorConditionMode::Equals, "Speed", 1.0f};
                   },
                   "the condition on parameter 'Speed' does not fit its type"},
        BrokenCase{"nothing to wait for", [](auto& d) { d.transitions[0].conditions.clear(); },
                   "needs a condition or an exit time"},
        BrokenCase{"any state with exit time",
                   [](auto& d) {
                       // The "Shoot" condition stays in place, so the exit time is the only thing
                       // wrong with this any-state transition.
                       d.transitions[0].fromAnyState = true;
                       d.transitions[0].exitTime = 0.5f;
                   },
                   "an any-state transition cannot have an exit time"}));

// DefaultState is an index into the states in the order they were declared: 0 for "Movement", 1
// for "Work".
TEST(AnimatorControllerDefaults, DefaultStateIsTheFirstUnlessNamed) {
    AnimatorControllerDefinition definition = Valid();
    EXPECT_EQ(AnimatorController::Create(definition)->DefaultState(), 0u);
    definition.defaultState = "Work";
    EXPECT_EQ(AnimatorController::Create(definition)->DefaultState(), 1u);
}

}  // namespace
}  // namespace engine

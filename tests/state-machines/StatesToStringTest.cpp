/*
 * Checks the text a state gives for itself, as a table of cases run through one parameterized
 * test. Each case carries a factory, which receives a fresh machine and returns a state, and the
 * string expected from ToString. A plain state prints its name, or its class name without
 * namespaces and template arguments when the name is empty; a composite prints a fixed prefix
 * followed by its name, even an empty one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/StateSimple.h"

namespace BriskoTests {
namespace Units::States {

class FollowPositionState : public Brisko::Fsm::State {
public:
    explicit FollowPositionState(std::string name = "") : State(std::move(name)) {}

protected:
    void OnEnable() override {}
    bool OnUpdate() override { return false; }
    void OnDisable() override {}
};

// Instantiated below with an argument that itself contains a namespace and angle brackets, so
// shortening has to cope with separators inside the argument list as well as before the class
// name.
template <class Target>
class ChaseState : public FollowPositionState {};

}  // namespace Units::States

namespace {

struct NameCase {
    std::string name;
    // Takes the machine because a composite needs one to be constructed; the other factories
    // ignore it.
    std::function<std::shared_ptr<Brisko::Fsm::State>(Brisko::Fsm::FSM&)> make;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const NameCase& nameCase, std::ostream* out) {
    *out << nameCase.name;
}

class StatesToString : public ::testing::TestWithParam<NameCase> {};

TEST_P(StatesToString, PrintsTheNameOrTheShortClassName) {
    Brisko::Fsm::FSM fsm;
    EXPECT_EQ(GetParam().make(fsm)->ToString(), GetParam().expected);
}

using Brisko::Fsm::State;
using Brisko::Fsm::StateHierarchical;

INSTANTIATE_TEST_SUITE_P(
    States, StatesToString,
    ::testing::Values(
        NameCase{"named_simple", [](auto&) { return State::Simple("Waiting", nullptr, nullptr, nullptr); },
                 "Waiting"},
        NameCase{"unnamed_simple", [](auto&) { return State::Simple("", nullptr, nullptr, nullptr); },
                 "StateSimple"},
        NameCase{"unnamed_game_state",
                 [](auto&) { return std::make_shared<Units::States::FollowPositionState>(); },
                 "FollowPositionState"},
        NameCase{"named_game_state",
                 [](auto&) { return std::make_shared<Units::States::FollowPositionState>("Follow"); },
                 "Follow"},
        NameCase{"unnamed_template_state",
                 [](auto&) { return std::make_shared<Units::States::ChaseState<std::shared_ptr<int>>>(); },
                 "ChaseState"},
        NameCase{"named_composite",
                 [](auto& fsm) { return std::make_shared<StateHierarchical>(fsm, "Combat"); },
                 "State: Combat"},
        NameCase{"unnamed_composite_never_uses_its_class",
                 [](auto& fsm) { return std::make_shared<StateHierarchical>(fsm, ""); }, "State: "}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace BriskoTests

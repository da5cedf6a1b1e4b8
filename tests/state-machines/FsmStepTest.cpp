/*
 * Steps FSM objects through Update and compares the exact sequence of enter, check, update, exit
 * and change entries with the expected one. The timing cases describe a small graph as data and
 * replay it; the lifecycle tests cover the start state, change handlers, derived states and
 * disposal, and the failure cases throw from one chosen callback. Those built on RecordingFixture
 * share its log and its machine, with states and transitions added before Initialize and Update
 * called after it. The remaining tests cover ownership and the arguments of Transition.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "RecordingFixture.h"
#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/Transition.h"

namespace BriskoTests {
namespace {

using Brisko::Conditions::Condition;
using Brisko::Fsm::FSM;
using Brisko::Fsm::State;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One transition, with its ends given by state name and its condition scripted in advance.
struct Edge {
    std::string from;
    std::string to;
    // Must hold at least one value, because Answers indexes it up to size - 1. The last value
    // repeats: with {false, true} the first check answers false and each later one true.
    std::vector<bool> answers;
};

struct StepCase {
    std::string name;
    std::vector<Edge> edges;
    // Expected return value of each Update. Its length also sets how many steps the test runs.
    std::vector<bool> stepResults;
    // The complete log over all the steps, so an extra or missing callback fails the case just as
    // a wrong order does.
    std::vector<std::string> log;
};

void PrintTo(const StepCase& stepCase, std::ostream* out) {
    *out << stepCase.name;
}

// States A, B and C on the root level, A the start state; each edge's condition is named "from>to".
class FsmStepTiming : public RecordingFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FsmStepTiming, RunsEnterUpdateExitAndChecksInOrder) {
    const StepCase& stepCase = GetParam();
    // Elements of a braced list are evaluated left to right, so A, B and C are added in this
    // order. All three exist in every case, even where no edge uses them.
    std::map<std::string, StatePtr> states{
        {"A", AddRecording("A", true)}, {"B", AddRecording("B")}, {"C", AddRecording("C")}};
    // Edges are connected in the order of the table, which is the order in which the machine
    // checks them. An unknown state name makes at() throw.
    for (const Edge& edge : stepCase.edges) {
        Connect(states.at(edge.from), states.at(edge.to), Answers(edge.from + ">" + edge.to, edge.answers));
    }
    fsm.Initialize();

    std::vector<bool> results;
    for (std::size_t step = 0; step < stepCase.stepResults.size(); ++step) {
        results.push_back(fsm.Update());
    }

    EXPECT_THAT(results, ElementsAreArray(stepCase.stepResults));
    EXPECT_THAT(log, ElementsAreArray(stepCase.log));
}

// A step first enters the start state if needed, then checks the transitions up to twice, and
// updates only if none held. With answers {false} for A>B and {false, true} for A>C, the first
// pass gets false and false, the second false again and then true, so A is left without an update.
// A state entered by a transition waits for the next step: B is entered in step one, and only step
// two checks B>C and updates B.
INSTANTIATE_TEST_SUITE_P(
    Fsm, FsmStepTiming,
    ::testing::Values(StepCase{"first_transition_already_true_leaves_start_before_its_update",
                               {{"A", "B", {true}}},
                               {true},
                               {"enter A", "check A>B", "exit A", "enter B", "change A>B (current B)"}},
                      StepCase{"state_without_transitions_updates_every_step",
                               {},
                               {false, false},
                               {"enter A", "update A", "update A"}},
                      StepCase{"first_declared_true_transition_wins_and_later_ones_are_not_checked",
                               {{"A", "B", {true}}, {"A", "C", {true}}},
                               {true},
                               {"enter A", "check A>B", "exit A", "enter B", "change A>B (current B)"}},
                      StepCase{"transition_to_itself_exits_then_enters",
                               {{"A", "A", {true}}},
                               {true},
                               {"enter A", "check A>A", "exit A", "enter A", "change A>A (current A)"}},
                      StepCase{"simple_state_checks_twice_when_nothing_holds",
                               {{"A", "B", {false}}},
                               {false},
                               {"enter A", "check A>B", "check A>B", "update A"}},
                      StepCase{"true_in_second_pass_transitions_and_skips_the_update",
                               {{"A", "B", {false, true}}},
                               {true},
                               {"enter A", "check A>B", "check A>B", "exit A", "enter B",
                                "change A>B (current B)"}},
                      StepCase{"second_pass_rechecks_every_transition_in_order",
                               {{"A", "B", {false}}, {"A", "C", {false, true}}},
                               {true},
                               {"enter A", "check A>B", "check A>C", "check A>B", "check A>C", "exit A",
                                "enter C", "change A>C (current C)"}},
                      StepCase{"entered_state_first_updates_in_the_next_step",
                               {{"A", "B", {true}}, {"B", "C", {false}}},
                               {true, false},
                               {"enter A", "check A>B", "exit A", "enter B", "change A>B (current B)",
                                "check B>C", "check B>C", "update B"}}),
    [](const auto& info) { return info.param.name; });

class FsmLifecycle : public RecordingFixture {};

TEST_F(FsmLifecycle, InitializeChoosesTheStartStateWithoutEnteringIt) {
    const auto start = AddRecording("A", true);
    EXPECT_EQ(fsm.Mode(), FSM::ModeEnum::Init);
    EXPECT_EQ(fsm.StateCurrent(), nullptr);

    fsm.Initialize();

    EXPECT_EQ(fsm.Mode(), FSM::ModeEnum::Launched);
    // The start state is already current here although its enter action has not run, so being
    // current and being entered are separate facts until the first step.
    EXPECT_EQ(fsm.StateCurrent(), start.get());
    EXPECT_FALSE(start->IsEnable());
    EXPECT_TRUE(log.empty());

    fsm.Update();
    EXPECT_TRUE(start->IsEnable());
}

TEST_F(FsmLifecycle, ExactlyTheCurrentStateIsEnteredAfterEachStep) {
    const auto a = AddRecording("A", true);
    const auto b = AddRecording("B");
    // Each state rests for one step, using two false answers, and leaves on the third check. From
    // then on the repeated true makes it leave at once, so the six steps end in A, B, B, A, B, A
    // and cover both resting and moving.
    Connect(a, b, Answers("A>B", {false, false, true}));
    Connect(b, a, Answers("B>A", {false, false, true}));
    fsm.Initialize();

    for (int step = 0; step < 6; ++step) {
        fsm.Update();
        // Counting over the whole collection also catches a state that was left but kept its mark,
        // which a look at the current state alone would miss.
        const auto entered =
            std::count_if(fsm.StatesCollection().List().begin(), fsm.StatesCollection().List().end(),
                          [](const auto& state) { return state->IsEnable(); });
        ASSERT_EQ(entered, 1) << "step " << step;
        EXPECT_TRUE(fsm.StateCurrent()->IsEnable()) << "step " << step;
    }
}

TEST_F(FsmLifecycle, StepWithoutCurrentStateFailsLoudly) {
    EXPECT_THROW(fsm.Update(), std::logic_error) << "not initialised";

    // Added without the start flag, so Initialize succeeds but leaves no current state to step.
    AddRecording("A");
    fsm.Initialize();
    EXPECT_THROW(fsm.Update(), std::logic_error) << "no start state chosen";
    EXPECT_TRUE(log.empty());
}

TEST_F(FsmLifecycle, HandlersRunInOrderAndMayRemoveThemselvesDuringTheRaise) {
    const auto a = AddRecording("A", true);
    // A transition to itself that holds in every step raises one change per Update.
    Connect(a, a, Condition::True());
    fsm.Initialize();
    std::vector<std::string> calls;
    // Declared outside the lambda and captured by reference, because the id is known only once Add
    // returns. It is assigned before the first raise, so the handler removes itself and not
    // another one.
    Brisko::Fsm::StateChangeEvent::HandlerId second = 0;
    fsm.OnStateChange().Add([&](State*, State*) { calls.push_back("first"); });
    // The handler changes the list while it is being raised. The one it adds stays silent in the
    // first step and runs in the second, where the removed one no longer appears.
    second = fsm.OnStateChange().Add([&](State*, State*) {
        calls.push_back("second");
        fsm.OnStateChange().Remove(second);
        fsm.OnStateChange().Add([&](State*, State*) { calls.push_back("added during raise"); });
    });

    fsm.Update();
    fsm.Update();

    EXPECT_THAT(calls, ElementsAre("first", "second", "first", "added during raise"));
}

// A state of the game's kind: its update never checks the transitions again, and what it returns is the
// result.
class CountingState : public State {
public:
    // Keeps a reference to the log, so the vector must outlive the state.
    CountingState(std::vector<std::string>& log, bool reportsTransition)
        : State(""), _log(log), _reportsTransition(reportsTransition) {}

protected:
    void OnEnable() override { _log.push_back("enter"); }
    bool OnUpdate() override {
        _log.push_back("update");
        // Returned as the result of the step, so true makes Update report a change even when no
        // transition was taken.
        return _reportsTransition;
    }
    void OnDisable() override { _log.push_back("exit"); }
    void OnDispose() override { _log.push_back("dispose"); }

private:
    std::vector<std::string>& _log;
    bool _reportsTransition;
};

TEST_F(FsmLifecycle, DerivedStateChecksOnceAndItsUpdateResultIsTheStepResult) {
    const auto quiet = std::make_shared<CountingState>(log, false);
    const auto b = AddRecording("B");
    fsm.StatesCollection().Add(quiet, true);
    // A single check entry is expected although the answer is false; a simple state would check a
    // second time before its update.
    Connect(quiet, b, Answers("Q>B", {false}));
    fsm.Initialize();

    EXPECT_FALSE(fsm.Update());
    // TakeLog also empties the log, so the second half of the test starts from nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "check Q>B", "update"));

    FSM other;
    const auto reporting = std::make_shared<CountingState>(log, true);
    other.StatesCollection().Add(reporting, true);
    other.Initialize();
    // This second machine lacks the fixture's change handler, so it gets its own. A step that
    // reports true without a transition raises the event with the same state as previous and
    // current.
    other.OnStateChange().Add([this](State* previous, State* current) {
        log.push_back(previous == current ? "change to itself" : "change");
    });
    EXPECT_TRUE(other.Update());
    EXPECT_THAT(log, ElementsAre("enter", "update", "change to itself"));
}

TEST_F(FsmLifecycle, DisposeVisitsTheRootStatesInOrder) {
    std::vector<std::string> disposed;
    fsm.StatesCollection().Add(std::make_shared<CountingState>(disposed, false));
    const auto composite = fsm.StatesCollection().AddHierarchical("C");
    // All three states write the same word, so the nested one can only be noticed by the count:
    // two entries are expected and a visit to it would make three.
    composite->StatesCollection().Add(std::make_shared<CountingState>(disposed, false), true);
    fsm.StatesCollection().Add(std::make_shared<CountingState>(disposed, false));

    fsm.Dispose();

    EXPECT_THAT(disposed, ElementsAre("dispose", "dispose")) << "states inside composites are not visited";
}

TEST(FsmOwnership, MachineReleasesStatesThatLeadToEachOther) {
    // Weak pointers observe the states without keeping them alive.
    std::weak_ptr<State> a;
    std::weak_ptr<State> b;
    {
        // The machine is declared first in the block and so destroyed last, after the local
        // pointers are gone. If the two states still owned each other through their transitions at
        // that point, neither weak pointer would expire.
        FSM fsm;
        const auto stateA = State::Simple("A", nullptr, nullptr, nullptr);
        const auto stateB = State::Simple("B", nullptr, nullptr, nullptr);
        fsm.StatesCollection().Add(stateA, true).Add(stateB);
        fsm.StatesCollection().Transitions().From(stateA).To(stateB).Set(Condition::True());
        fsm.StatesCollection().Transitions().From(stateB).To(stateA).Set(Condition::True());
        fsm.Initialize();
        fsm.Update();
        a = stateA;
        b = stateB;
    }
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

// Failures propagate to the caller of Update, and the step stops where it failed.
struct FailureCase {
    std::string name;
    // Must equal one of the texts passed to throwIf below; with any other text nothing throws and
    // the test fails.
    std::string failing;
    bool sourceEntered;
    bool targetEntered;
};

void PrintTo(const FailureCase& failureCase, std::ostream* out) {
    *out << failureCase.name;
}

class FsmFailure : public RecordingFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FsmFailure, StopsWhereTheWorkFailed) {
    const FailureCase& failureCase = GetParam();
    const std::string failing = failureCase.failing;
    // Captures the text by value and is itself copied into each callback, so those do not depend
    // on the local variable.
    const auto throwIf = [failing](const std::string& what) {
        if (what == failing) {
            throw std::runtime_error(what + " failed");
        }
    };
    const auto source = State::Simple(
        "S", nullptr, [throwIf] { throwIf("update S"); }, [throwIf] { throwIf("exit S"); });
    const auto target = State::Simple(
        "T", [throwIf] { throwIf("enter T"); }, nullptr, nullptr);
    fsm.StatesCollection().Add(source, true).Add(target);
    // Held false for the first step so that S is entered and updated normally. It is captured by
    // reference, so setting it later opens the transition.
    bool ready = false;
    Connect(source, target, Condition::Get([&ready, throwIf] {
                if (ready) {
                    throwIf("condition");
                }
                return ready;
            }));
    fsm.Initialize();
    ASSERT_NO_THROW(fsm.Update()) << "the start state is entered before anything fails";
    ready = true;
    log.clear();

    EXPECT_THROW(fsm.Update(), std::runtime_error);

    EXPECT_EQ(source->IsEnable(), failureCase.sourceEntered);
    EXPECT_EQ(target->IsEnable(), failureCase.targetEntered);
    // This holds even when entering T fails after S has exited. The current state is then one that
    // is no longer marked as entered.
    EXPECT_EQ(fsm.StateCurrent(), source.get()) << "the machine does not move on after a failure";
    EXPECT_TRUE(log.empty()) << "no state change is reported";
}

// The entered mark changes only after the action has succeeded: a throwing exit leaves S marked,
// and a throwing enter leaves T unmarked. A throwing condition comes before both, so neither mark
// changes.
INSTANTIATE_TEST_SUITE_P(
    Fsm, FsmFailure,
    ::testing::Values(FailureCase{"throwing_exit_leaves_the_source_entered", "exit S", true, false},
                      FailureCase{"throwing_enter_leaves_source_exited_target_unmarked", "enter T", false,
                                  false},
                      FailureCase{"throwing_condition_changes_nothing", "condition", true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(FsmLifecycle, FailingUpdateActionPropagates) {
    const auto source = State::Simple(
        "S", nullptr, [] { throw std::runtime_error("update"); }, nullptr);
    fsm.StatesCollection().Add(source, true);
    fsm.Initialize();

    EXPECT_THROW(fsm.Update(), std::runtime_error);
    // The enter part of the same step had already finished, and the failure in the update does not
    // undo it.
    EXPECT_TRUE(source->IsEnable());
}

TEST(FsmTransition, RejectsAbsentTargetBeforeAbsentCondition) {
    const auto target = State::Simple("T", nullptr, nullptr, nullptr);
    struct Case {
        std::shared_ptr<State> target;
        Brisko::Conditions::ConditionPtr condition;
        std::string param;
    };
    // In the last case both arguments are absent, so the reported name shows which one is checked
    // first.
    for (const Case& c : {Case{nullptr, Condition::True(), "target"}, Case{target, nullptr, "condition"},
                          Case{nullptr, nullptr, "target"}}) {
        try {
            Brisko::Fsm::Transition transition(c.target, c.condition);
            ADD_FAILURE() << "expected an error naming " << c.param;
        } catch (const Brisko::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.param);
        }
    }
}

}  // namespace
}  // namespace BriskoTests

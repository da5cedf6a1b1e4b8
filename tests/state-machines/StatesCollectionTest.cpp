/*
 * Exercises the list of states that a machine or a composite state holds: lookup by exact class
 * and name, adding, removing, choosing a start state, and the links between nested levels. The
 * tests build their states on the fixture's machine, then compare shared pointers for identity
 * rather than comparing names. Where behaviour over time matters, the machine is initialized,
 * updated, and its recorded log compared in order. A lookup stays on one level and yields null for
 * no match, but throws when several states match.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "RecordingFixture.h"
#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Errors/InvalidOperationError.h"
#include "state-machines/Fsm/StateHierarchical.h"

namespace BriskoTests {
namespace {

using Brisko::Conditions::Condition;
using Brisko::Fsm::State;
using Brisko::Fsm::StateHierarchical;
using Brisko::Fsm::StateSimple;
using ::testing::ElementsAre;

// Adds nothing to its base; it exists to have a different runtime class, so the same name can be
// stored under two classes.
class DerivedSimple : public StateSimple {
public:
    explicit DerivedSimple(std::string name) : StateSimple(std::move(name), nullptr, nullptr, nullptr) {}
};

class StatesCollectionLookup : public RecordingFixture {};

TEST_F(StatesCollectionLookup, MatchesTheExactClassAndName) {
    auto& states = fsm.StatesCollection();
    const auto derived = std::make_shared<DerivedSimple>("Waiting");
    const auto simple = State::Simple("Waiting", nullptr, nullptr, nullptr);
    // Both entries are named Waiting, so each lookup below has a single match only because the
    // class is part of the key.
    states.Add(derived).Add(simple);

    EXPECT_EQ(states.GetState("Waiting"), simple) << "a derived class does not match StateSimple";
    EXPECT_EQ(states.GetState<DerivedSimple>("Waiting"), derived);
    EXPECT_EQ(states.GetState("waiting"), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(states.GetState(typeid(State), "Waiting"), nullptr) << "the abstract base matches nothing";

    std::shared_ptr<StateSimple> found;
    EXPECT_TRUE(states.TryGetState(found, "Waiting"));
    EXPECT_EQ(found, simple);
    // found still holds the state from the successful call, so the null check below proves that a
    // failed search overwrites the output.
    EXPECT_FALSE(states.TryGetState(found, "Shooting"));
    EXPECT_EQ(found, nullptr);
}

TEST_F(StatesCollectionLookup, SeveralMatchesAreAnInvalidOperation) {
    auto& states = fsm.StatesCollection();
    states.Add("Waiting", nullptr, nullptr, nullptr).Add("Waiting", nullptr, nullptr, nullptr);

    EXPECT_THROW(states.GetState("Waiting"), Brisko::InvalidOperationError);
    EXPECT_THROW(states.Transitions().From("Waiting"), Brisko::InvalidOperationError);
    EXPECT_THROW(states.SetStartState("Waiting"), Brisko::InvalidOperationError);
    EXPECT_EQ(states.List().size(), 2u) << "Add itself accepts repeated names";
}

TEST_F(StatesCollectionLookup, NestedLevelsAreNotSearched) {
    const auto composite = fsm.StatesCollection().AddHierarchical("C");
    composite->StatesCollection().Add("Inner", nullptr, nullptr, nullptr, true);

    EXPECT_EQ(fsm.StatesCollection().GetState("Inner"), nullptr);
    EXPECT_EQ(fsm.StatesCollection().GetStateHierarchical("C"), composite);
    EXPECT_NE(composite->StatesCollection().GetState("Inner"), nullptr);
}

TEST_F(StatesCollectionLookup, AddRejectsNoState) {
    try {
        // The explicit pointer type makes this an empty state pointer rather than an ambiguous
        // null argument.
        fsm.StatesCollection().Add(std::shared_ptr<State>{});
        ADD_FAILURE() << "expected an error";
    } catch (const Brisko::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "state");
    }
}

TEST_F(StatesCollectionLookup, AddHierarchicalReturnsTheCompositeWithoutMakingItStart) {
    auto& states = fsm.StatesCollection();
    const auto start = AddRecording("A", true);

    const std::shared_ptr<StateHierarchical> composite = states.AddHierarchical("C");

    EXPECT_EQ(composite->Name(), "C");
    // The composite was added after A and without a start flag, so A has to remain the default
    // start.
    EXPECT_EQ(states.StateStartDefault(), start);
    EXPECT_THAT(states.List(), ElementsAre(start, composite));
    EXPECT_FALSE(states.IsThisStatesInContainer());
    EXPECT_TRUE(composite->StatesCollection().IsThisStatesInContainer());
    EXPECT_EQ(composite->StatesCollection().StateHierarchicalOwner(), composite.get());
    EXPECT_EQ(composite->StatesCollection().Fsm(), &fsm);
}

TEST_F(StatesCollectionLookup, NestedStatesKnowTheirParentAndLevelAbove) {
    const auto outer = fsm.StatesCollection().AddHierarchical("Outer");
    const auto inner = outer->StatesCollection().AddHierarchical("Inner");
    const auto leaf = Recording("Leaf");
    inner->StatesCollection().Add(leaf, true);

    EXPECT_EQ(leaf->GetParent(), inner);
    EXPECT_EQ(inner->GetParent(), outer);
    EXPECT_EQ(outer->GetParent(), nullptr);
    EXPECT_EQ(&inner->StatesCollection().GetParentStatesCollection(), &outer->StatesCollection());
    EXPECT_EQ(&outer->StatesCollection().GetParentStatesCollection(), &fsm.StatesCollection());
    // The accessor returns a reference and so has no null to give; on the root level it throws
    // instead.
    EXPECT_THROW(fsm.StatesCollection().GetParentStatesCollection(), std::logic_error);
}

TEST_F(StatesCollectionLookup, StartStateNeedNotBeInTheList) {
    const auto stranger = Recording("Stranger");
    // Passing a pointer skips the name lookup, which is why a state absent from the list can be
    // chosen here.
    fsm.StatesCollection().SetStartState(stranger);

    fsm.Initialize();
    EXPECT_EQ(fsm.StateCurrent(), stranger.get());
    fsm.Update();

    EXPECT_THAT(log, ElementsAre("enter Stranger", "update Stranger"));
}

TEST_F(StatesCollectionLookup, RemoveKeepsTransitionsThatLeadToTheState) {
    const auto a = AddRecording("A", true);
    const auto b = AddRecording("B");
    // Captured by reference, so the test can keep the transition closed until after B has been
    // removed.
    bool go = false;
    Connect(a, b, Condition::Get([&go] { return go; }));
    fsm.Initialize();
    fsm.Update();

    // Only the first call removes anything. The other two match no state, leave the list alone and
    // still return the collection for chaining.
    fsm.StatesCollection().Remove(b).Remove("missing").Remove<DerivedSimple>("B");
    EXPECT_THAT(fsm.StatesCollection().List(), ElementsAre(a));
    go = true;
    log.clear();

    // A's transition keeps its own hold on B, so the update exits A and enters B. B is no longer
    // listed, so the machine then finds no current state, and the next update throws.
    EXPECT_TRUE(fsm.Update());
    EXPECT_TRUE(b->IsEnable());
    EXPECT_THAT(log, ElementsAre("exit A", "enter B", "change A>none (current none)"))
        << "the running-state search does not see a state outside the machine";
    EXPECT_THROW(fsm.Update(), std::logic_error);
}

TEST_F(StatesCollectionLookup, RemoveTakesTheFirstOccurrenceOnly) {
    const auto a = AddRecording("A");
    const auto b = AddRecording("B");
    // The list is now A, B, A. Removing by name would be ambiguous, while removing by pointer
    // erases the first A and leaves B, A.
    fsm.StatesCollection().Add(a);

    EXPECT_THROW(fsm.StatesCollection().Remove("A"), Brisko::InvalidOperationError)
        << "a state added twice matches its name twice";

    fsm.StatesCollection().Remove(a);

    EXPECT_THAT(fsm.StatesCollection().List(), ElementsAre(b, a));
}

}  // namespace
}  // namespace BriskoTests

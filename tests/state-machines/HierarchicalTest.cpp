/*
 * Tests how composite states take part in a step: entering one leads down to its start leaf, its
 * own transitions are checked before those of the leaf, and leaving it exits its nested states.
 * The fixture builds one machine with a root state and a composite. Many tests call EnterComposite
 * to reach the leaf and clear the log, then add the transitions under test, so the log compared at
 * the end covers only the steps that follow.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "RecordingFixture.h"
#include "state-machines/Fsm/StateHierarchical.h"

namespace BriskoTests {
namespace {

using Brisko::Fsm::StateHierarchical;
using ::testing::ElementsAre;

// Root level: Out (start) and composite C; C holds C1 (start) and C2.
class HierarchicalMachine : public RecordingFixture {
protected:
    HierarchicalMachine() {
        out = AddRecording("Out", true);
        composite = fsm.StatesCollection().AddHierarchical("C");
        // Built with Recording and not AddRecording, which would place the state on the root level
        // of the machine.
        c1 = Recording("C1");
        c2 = Recording("C2");
        composite->StatesCollection().Add(c1, true).Add(c2);
    }

    void EnterComposite() {
        // The first check answers true and takes the machine into C; later ones answer false, so
        // Out would not lead straight back into it.
        Connect(out, composite, Answers("Out>C", {true, false}));
        fsm.Initialize();
        fsm.Update();
        log.clear();
    }

    StatePtr out;
    std::shared_ptr<StateHierarchical> composite;
    StatePtr c1;
    StatePtr c2;
};

TEST_F(HierarchicalMachine, EnteringACompositeReportsItsStartLeaf) {
    Connect(out, composite, Answers("Out>C", {true}));
    fsm.Initialize();

    EXPECT_TRUE(fsm.Update());

    // The change names C1 and not C: a composite passes the enter on and never becomes the target
    // that handlers see.
    EXPECT_THAT(
        log, ElementsAre("enter Out", "check Out>C", "exit Out", "enter C1", "change Out>C1 (current C1)"));
    EXPECT_EQ(fsm.StateCurrent(), c1.get());
    EXPECT_FALSE(composite->IsEnable()) << "a composite is never marked entered";
}

TEST_F(HierarchicalMachine, CompositeTransitionWinsAndExitsEveryNestedState) {
    // Its condition would hold, yet the expected log has no "check C1>C2", because the composite's
    // transition ends the step first.
    Connect(c1, c2, Answers("C1>C2", {true}));
    EnterComposite();
    Connect(composite, out, Answers("C>Out", {true}));

    EXPECT_TRUE(fsm.Update());

    EXPECT_THAT(log,
                ElementsAre("check C>Out", "exit C1", "exit C2", "enter Out", "change C1>Out (current Out)"))
        << "the leaf is neither checked nor updated, and C2 exits although it was never entered";
    EXPECT_FALSE(c1->IsEnable());
}

TEST_F(HierarchicalMachine, FromThisDeclaresTheCompositesOwnTransition) {
    EnterComposite();
    // FromThis starts the transition at the composite that owns the collection, giving the same
    // log as connecting it from the root level.
    composite->StatesCollection().Transitions().FromThis().To(out).Set(Answers("C>Out", {true}));

    EXPECT_TRUE(fsm.Update());

    EXPECT_THAT(log,
                ElementsAre("check C>Out", "exit C1", "exit C2", "enter Out", "change C1>Out (current Out)"));
}

TEST_F(HierarchicalMachine, QuietCompositeLetsTheLeafStepAsAFlatState) {
    EnterComposite();
    Connect(composite, out, Answers("C>Out", {false}));
    // Step one uses both false answers and then updates C1. Step two gets true on its first check
    // and moves to C2. C>Out is checked once per step, while the leaf has two passes.
    composite->StatesCollection().Transitions().From(c1).To(c2).Set(Answers("C1>C2", {false, false, true}));

    EXPECT_FALSE(fsm.Update());
    EXPECT_TRUE(fsm.Update());

    EXPECT_THAT(log, ElementsAre("check C>Out", "check C1>C2", "check C1>C2", "update C1", "check C>Out",
                                 "check C1>C2", "exit C1", "enter C2", "change C1>C2 (current C2)"));
}

TEST_F(HierarchicalMachine, DirectTransitionFromANestedStateExitsOnlyThatState) {
    EnterComposite();
    Connect(c1, out, Answers("C1>Out", {true}));

    EXPECT_TRUE(fsm.Update());

    // The transition starts at the leaf itself, so C is not left as a whole and no "exit C2"
    // appears.
    EXPECT_THAT(log, ElementsAre("check C1>Out", "exit C1", "enter Out", "change C1>Out (current Out)"));
}

TEST_F(HierarchicalMachine, OutermostCompositeIsCheckedFirst) {
    const auto inner = composite->StatesCollection().AddHierarchical("Inner");
    const auto leaf = Recording("Leaf");
    inner->StatesCollection().Add(leaf, true);
    // Replaces C1 as the start, so entering C goes down two levels to Leaf.
    composite->StatesCollection().SetStartState(inner);
    EnterComposite();
    Connect(composite, out, Answers("C>Out", {false}));
    composite->StatesCollection().Transitions().From(inner).To(c2).Set(Answers("Inner>C2", {false}));
    inner->StatesCollection().Transitions().From(leaf).To(leaf).Set(Answers("Leaf>Leaf", {false}));

    EXPECT_EQ(fsm.StateCurrent(), leaf.get()) << "entering C entered Inner, which entered Leaf";
    EXPECT_FALSE(fsm.Update());

    EXPECT_THAT(log, ElementsAre("check C>Out", "check Inner>C2", "check Leaf>Leaf", "check Leaf>Leaf",
                                 "update Leaf"));
}

TEST_F(HierarchicalMachine, LeavingACompositeExitsNestedCompositesDepthFirst) {
    const auto inner = composite->StatesCollection().AddHierarchical("Inner");
    inner->StatesCollection().Add(Recording("Leaf"), true);
    EnterComposite();
    Connect(composite, out, Answers("C>Out", {true}));

    fsm.Update();

    // Nested states exit in the order they were added, and Inner passes the exit on to Leaf. Leaf
    // was never entered, since C1 was the start.
    EXPECT_THAT(log, ElementsAre("check C>Out", "exit C1", "exit C2", "exit Leaf", "enter Out",
                                 "change C1>Out (current Out)"));
}

TEST_F(HierarchicalMachine, CompositeStartStateMakesItsLeafCurrentOnTheFirstStep) {
    fsm.StatesCollection().SetStartState(composite);
    fsm.Initialize();
    // Until the first step the composite itself is current; entering it then replaces it with the
    // leaf.
    EXPECT_EQ(fsm.StateCurrent(), composite.get());

    EXPECT_FALSE(fsm.Update());

    EXPECT_EQ(fsm.StateCurrent(), c1.get());
    // The leaf is entered and updated in one step, as a flat start state would be.
    EXPECT_THAT(log, ElementsAre("enter C1", "update C1")) << "no transition, so no change is reported";
}

TEST_F(HierarchicalMachine, CompositeWithoutStartStateFailsToEnter) {
    const auto empty = fsm.StatesCollection().AddHierarchical("Empty");
    Connect(out, empty, Answers("Out>Empty", {true}));
    fsm.Initialize();

    // Out has already exited when the missing start state is found, and the failed enter does not
    // bring it back.
    EXPECT_THROW(fsm.Update(), std::logic_error);

    EXPECT_FALSE(out->IsEnable()) << "the source exited before the enter failed";
    EXPECT_THAT(log, ElementsAre("enter Out", "check Out>Empty", "exit Out"));
}

}  // namespace
}  // namespace BriskoTests

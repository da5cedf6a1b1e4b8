/*
 * Runs a debug view against a live two-state machine. The fixture puts the view on the same object
 * as the component that hands out the machine, and steps the world once so that the view can find
 * it. Tests then flip the flag that the transition conditions read, update the machine and compare
 * the view's strings. The last case builds its own world with no machine beside the view and looks
 * for the error in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "foundation/debug/FsmDebugView.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace Brisko::Fsm {
namespace {

using ::testing::HasSubstr;

// A turret's machine: "Waiting", the start state, goes to "Shooting" once a target is seen, and back
// once it is lost.
class TurretBrain : public engine::Component, public IFsmContainer {
public:
    TurretBrain() {
        auto& states = fsm.StatesCollection();
        states.Add("Waiting", {}, {}, {}, true).Add("Shooting", {}, {}, {});
        // Both conditions capture this, which holds because the machine is a member of the
        // component and cannot outlive it.
        states.Transitions().From("Waiting").To("Shooting").Set([this] { return targetSeen; });
        states.Transitions().From("Shooting").To("Waiting").Set([this] { return !targetSeen; });
        fsm.Initialize();
    }
    ~TurretBrain() override { fsm.Dispose(); }

    FSM* Fsm() const override { return &fsm; }

    // Mutable because the const Fsm() hands out a non-const pointer to it.
    mutable FSM fsm;
    bool targetSeen = false;
};

class FsmDebugViewTest : public ::testing::Test {
protected:
    FsmDebugViewTest()
        : turret(world.GetSceneManager().StartScene().CreateRoot("Turret")),
          brain(turret.AddComponent<TurretBrain>()),
          view(turret.AddComponent<FsmDebugView>()) {
        world.Step();
    }

    void SeeTarget(bool seen) {
        brain.targetSeen = seen;
        brain.fsm.Update();
    }

    // Declared first: the references below are initialised from it, in declaration order.
    engine::World world;
    engine::GameObject& turret;
    TurretBrain& brain;
    FsmDebugView& view;
};

TEST_F(FsmDebugViewTest, AtStartShowsTheCurrentStateAndNoTransition) {
    EXPECT_EQ(view.ObservedFsm(), &brain.fsm);
    EXPECT_EQ(view.StateCurrentString(), "Waiting");
    EXPECT_EQ(view.TransitionText(), "");
    // An engaged optional with an empty name, unlike the nullopt that a null previous state gives
    // below.
    EXPECT_EQ(view.StatePreviousName(), std::optional<std::string>(""));
}

TEST_F(FsmDebugViewTest, ShowsEachTransitionOfTheMachine) {
    // With no target seen the condition out of "Waiting" is false, so the only transition comes
    // from the next call.
    SeeTarget(false);
    SeeTarget(true);
    EXPECT_EQ(view.TransitionText(), "Waiting => Shooting");
    EXPECT_EQ(view.StateCurrentString(), "Shooting");
    EXPECT_EQ(view.StatePreviousName(), std::optional<std::string>("Waiting"));

    SeeTarget(false);
    EXPECT_EQ(view.TransitionText(), "Shooting => Waiting");
}

TEST_F(FsmDebugViewTest, AnAbsentStateFillsInAsEmpty) {
    // Calls the handler directly. The machine itself does not move, so its current state is still
    // "Waiting".
    view.OnTransition(nullptr, brain.fsm.StateCurrent());
    EXPECT_EQ(view.TransitionText(), " => Waiting");
    EXPECT_EQ(view.StatePreviousName(), std::nullopt);
}

TEST_F(FsmDebugViewTest, ADestroyedViewRemovesItsHandlerFromTheMachine) {
    int changes = 0;
    brain.fsm.OnStateChange().Add([&](State*, State*) { ++changes; });
    ASSERT_EQ(brain.fsm.OnStateChange().HandlerCount(), 2u) << "the view's handler and the test's";

    engine::Destroy(view);
    world.Step();

    EXPECT_EQ(brain.fsm.OnStateChange().HandlerCount(), 1u) << "only the test's handler is left";
    SeeTarget(true);
    EXPECT_EQ(changes, 1);
}

TEST(FsmDebugViewPlacementTest, ANeighbourWithoutAMachineIsAnErrorNamingTheObject) {
    engine::World world;
    world.GetSceneManager().StartScene().CreateRoot("Lamp").AddComponent<FsmDebugView>();
    // Capture starts after the component is added, so the error has to come from the step.
    const engine::LogCapture log;
    world.Step();
    EXPECT_TRUE(log.Contains("FsmDebugView on 'Lamp': no component on the object implements IFsmContainer"));
}

}  // namespace
}  // namespace Brisko::Fsm

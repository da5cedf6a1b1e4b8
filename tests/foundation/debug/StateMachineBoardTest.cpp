/*
 * Checks a board that lists the machines found through the world's registry, one row per owner.
 * Tests add turrets with or without a built machine, call Refresh so that the board takes in or
 * lets go of machines, and read its rows; a state change between refreshes shows up in the row by
 * itself. The last case drives a single watch on a bare machine, without board or world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "foundation/debug/StateMachineBoard.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/FsmWatch.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace Brisko::Fsm {
namespace {

// A turret's machine, built when asked: "Waiting" goes to "Shooting" while a target is seen.
class Turret : public engine::Component, public IFsmContainer {
public:
    ~Turret() override {
        // The pointer stays null for a turret that was never built.
        if (fsm) fsm->Dispose();
    }
    FSM* Fsm() const override { return fsm.get(); }

    void Build() {
        if (fsm) fsm->Dispose();
        // The new machine is allocated while the old one still exists, so the two addresses
        // differ, which the rebuild test relies on.
        fsm = std::make_unique<FSM>();
        auto& states = fsm->StatesCollection();
        states.Add("Waiting", {}, {}, {}, true).Add("Shooting", {}, {}, {});
        states.Transitions().From("Waiting").To("Shooting").Set([this] { return targetSeen; });
        states.Transitions().From("Shooting").To("Waiting").Set([this] { return !targetSeen; });
        fsm->Initialize();
        fsm->Update();
    }
    void See(bool seen) {
        // The flag is set before the update because the conditions read it during the update.
        targetSeen = seen;
        fsm->Update();
    }

    std::unique_ptr<FSM> fsm;
    bool targetSeen = false;
};

class StateMachineBoardTest : public ::testing::Test {
protected:
    // With built false the turret has no machine, so Fsm() returns null; See() must not be called
    // until Build() has run.
    Turret& AddTurret(const std::string& name, bool built = true) {
        auto& turret = world.GetSceneManager().StartScene().CreateRoot(name).AddComponent<Turret>();
        if (built) turret.Build();
        return turret;
    }
    std::vector<std::string> Owners() const {
        std::vector<std::string> owners;
        for (const auto& row : board->Rows()) owners.push_back(row.owner);
        return owners;
    }

    engine::LogCapture log;
    engine::World world;
    // Declared after the world because it is built from the world's registry, and so it is also
    // destroyed before the world. The optional lets a test destroy the board early.
    std::optional<StateMachineBoard> board{std::in_place, world.GetServices().GetRegistry(), true};
};

TEST_F(StateMachineBoardTest, ListsEachMachineWithItsStateAndLastTransitionAndLogsThem) {
    Turret& north = AddTurret("North");
    AddTurret("South");
    board->Refresh();
    EXPECT_EQ(Owners(), (std::vector<std::string>{"'North' Turret", "'South' Turret"}));
    EXPECT_EQ(board->Rows()[0].stateCurrent, "Waiting");
    EXPECT_EQ(board->Rows()[0].transition, "");

    // No Refresh follows, so the row has to pick up the change from the machine itself.
    north.See(true);
    EXPECT_EQ(board->Rows()[0].stateCurrent, "Shooting");
    EXPECT_EQ(board->Rows()[0].transition, "Waiting => Shooting");
    EXPECT_EQ(board->Rows()[1].transition, "");
    EXPECT_TRUE(log.Contains("state machine 'North' Turret: in Waiting"));
    EXPECT_TRUE(log.Contains("state machine 'North' Turret: Waiting => Shooting"));
}

TEST_F(StateMachineBoardTest, TakesInMachinesBuiltLaterAndRebuiltOnes) {
    Turret& late = AddTurret("Late", false);
    board->Refresh();
    EXPECT_EQ(board->Count(), 0u) << "no machine yet";

    late.Build();
    board->Refresh();
    ASSERT_EQ(board->Count(), 1u);
    // Kept only to compare addresses. The next Build() destroys this machine, so the pointer must
    // not be dereferenced afterwards.
    FSM* first = late.fsm.get();
    late.Build();
    ASSERT_NE(late.fsm.get(), first);
    board->Refresh();
    late.See(true);
    EXPECT_EQ(board->Rows().at(0).transition, "Waiting => Shooting") << "the new machine is watched";
}

TEST_F(StateMachineBoardTest, LetsGoOfInactiveAndDestroyedOwnersWithoutTouchingDeadMachines) {
    Turret& parked = AddTurret("Parked");
    Turret& wrecked = AddTurret("Wrecked");
    board->Refresh();
    ASSERT_EQ(parked.fsm->OnStateChange().HandlerCount(), 1u);

    // Two ways of losing an owner: the inactive one keeps its live machine, while the destroyed
    // one takes its machine with it. After the step only the parked turret may still be read.
    parked.GetGameObject().SetActive(false);
    engine::Destroy(wrecked.GetGameObject());
    world.Step();
    board->Refresh();

    EXPECT_EQ(board->Count(), 0u);
    EXPECT_EQ(parked.fsm->OnStateChange().HandlerCount(), 0u) << "a live machine gets its handler back";
}

TEST_F(StateMachineBoardTest, OutlivingTheWorldsObjectsIsSafe) {
    AddTurret("Turret");
    board->Refresh();
    world.Quit();
    // There is no expectation here: the test passes by getting through the board's destruction
    // after the world has quit.
    board.reset();
}

TEST(FsmWatchTest, AForgottenWatchLeavesAHandlerThatNeverReachesIt) {
    FSM fsm;
    bool seen = false;
    auto& states = fsm.StatesCollection();
    states.Add("Waiting", {}, {}, {}, true).Add("Shooting", {}, {}, {});
    states.Transitions().From("Waiting").To("Shooting").Set([&] { return seen; });
    fsm.Initialize();
    fsm.Update();
    std::vector<std::string> transitions;
    {
        FsmWatch watch(fsm, [&](const std::string& transition) { transitions.push_back(transition); });
        // After Forget() the watch's destructor leaves the handler on the machine. The callback
        // still hears the later change, so the vector gets its entry although the watch is gone;
        // whatever the callback captures must therefore live as long as the machine can change
        // state.
        watch.Forget();
    }
    seen = true;
    fsm.Update();
    EXPECT_EQ(transitions, (std::vector<std::string>{"Waiting => Shooting"}));
    EXPECT_EQ(FsmWatch::TransitionText(nullptr, fsm.StateCurrent()), " => Shooting");
    fsm.Dispose();
}

}  // namespace
}  // namespace Brisko::Fsm

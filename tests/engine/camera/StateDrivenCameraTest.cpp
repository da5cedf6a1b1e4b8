/*
 * Checks a camera rig that picks one of its child cameras by the state an Animator is in. A test
 * sets a trigger, the controller moves to the state of that name, the rig looks the state up in
 * its instructions, and the main camera shows the chosen child after the next frame. The children
 * stand at different positions, so the shown position alone tells which one is live or how far a
 * blend has come.
 */
#include <gtest/gtest.h>

#include "engine/camera/StateDrivenCamera.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;

AnimatorState Looping(const char* name) {
    AnimatorState state;
    state.name = name;
    return state;
}

// The drone rig's switchboard: any state goes to the state named by the trigger.
std::shared_ptr<const AnimatorController> RigController() {
    AnimatorControllerDefinition definition;
    definition.name = "DroneCamera";
    definition.defaultState = "Lobby";
    for (const char* name : {"Control", "Special", "Lobby"}) {
        definition.parameters.push_back(AnimatorParameter::Trigger(name));
        definition.states.push_back(Looping(name));
        definition.transitions.push_back(
            {true, "", name, {{AnimatorConditionMode::Trigger, name, 0.0f}}, {}, false});
    }
    return AnimatorController::Create(definition);
}

class StateDrivenCameraTest : public CameraFixture {
protected:
    // The rig comes before the children, as Child() hangs them under it, and the instructions come
    // last, as they point to the children. The lobby camera is made first, which makes it the
    // rig's fallback.
    StateDrivenCameraTest() {
        GameObject& rigObject = Object("Rig");
        animator = &rigObject.AddComponent<Animator>(RigController());
        rig = &rigObject.AddComponent<StateDrivenCamera>();
        rig->SetAnimatedTarget(animator);
        lobby = &Child("LobbyCam", {0, 0, -10}, 0);
        control = &Child("ControlCam", {0, 20, 0}, 0);
        special = &Child("SpecialCam", {50, 5, 0}, 100);
        rig->SetInstructions({{"Control", control}, {"Special", special}, {"Lobby", lobby}});
    }

    VirtualCamera& Child(const char* name, Vector3 position, int priority) {
        GameObject& child = rig->GetGameObject().CreateChild(name);
        child.GetTransform().SetPosition(position);
        return Virtual(child, priority);
    }

    Vector3 Shown() const { return main.GetTransform().Position(); }

    Camera& main = MainCamera();
    Animator* animator = nullptr;
    StateDrivenCamera* rig = nullptr;
    VirtualCamera* lobby = nullptr;
    VirtualCamera* control = nullptr;
    VirtualCamera* special = nullptr;
};

TEST_F(StateDrivenCameraTest, ATriggerSwitchesTheShownCameraInTheSameFrame) {
    Frames(1);
    EXPECT_EQ(Shown(), Vector3(0, 0, -10));

    animator->SetTrigger("Control");
    Frames(1);
    EXPECT_EQ(rig->LiveChild(), control);
    EXPECT_EQ(Shown(), Vector3(0, 20, 0));

    animator->SetTrigger("Special");
    Frames(1);
    EXPECT_EQ(Shown(), Vector3(50, 5, 0));

    // Going back to a state already visited shows that the trigger was used up the first time and
    // can be set again.
    animator->SetTrigger("Control");
    Frames(1);
    EXPECT_EQ(Shown(), Vector3(0, 20, 0));
}

TEST_F(StateDrivenCameraTest, ItsChildrenAreNotCandidatesOfTheBrain) {
    Frames(1);
    EXPECT_EQ(main.GetComponent<CameraBrain>()->LiveCamera(), rig)
        << "the special camera's priority does not count";
}

TEST_F(StateDrivenCameraTest, AStateWithoutInstructionShowsTheFirstChild) {
    // This replaces the whole list: had the fixture's entry for Control survived, the control
    // camera would be live.
    rig->SetInstructions({{"Special", special}});
    animator->SetTrigger("Control");
    Frames(1);
    EXPECT_EQ(rig->LiveChild(), lobby);
}

TEST_F(StateDrivenCameraTest, ChildrenBlendByTheRigsOwnBlend) {
    rig->SetDefaultBlend({CameraBlendStyle::Linear, 0.5f});
    // This frame makes the lobby camera live, so that the switch has something to blend from. A
    // frame is half of the 0.5 second blend: midway from (0, 0, -10) to (0, 20, 0) is (0, 10, -5).
    Frames(1);
    animator->SetTrigger("Control");
    Frames(1);
    EXPECT_EQ(Shown(), Vector3(0, 10, -5));
    Frames(1);
    EXPECT_EQ(Shown(), Vector3(0, 20, 0));
}

}  // namespace
}  // namespace engine

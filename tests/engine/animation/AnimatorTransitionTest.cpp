/*
 * Checks how an Animator moves between states: conditions, triggers, any-state transitions, exit
 * times, direct Play calls, controller swaps and its handling of wrong names. Each test builds a
 * small definition, sets parameters and then steps quarter-second frames, because parameters only
 * take effect when a frame is evaluated, whereas Play and SetController act at once. A frame first
 * advances the playing state and then takes at most one transition, and the state entered starts
 * at time 0. Most expected times below follow from that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using testing::AnimationFixture;
using testing::StateOf;

// Two states, A and B, and one transition A -> B on the condition under test.
AnimatorControllerDefinition OneTransition(AnimatorCondition condition) {
    AnimatorControllerDefinition definition;
    definition.name = "Probe";
    // The defaults matter to the rows that set nothing: "Count" starts at 2, and "Speed" is
    // expected to start below 0.5.
    definition.parameters = {AnimatorParameter::Float("Speed"), AnimatorParameter::Int("Count", 2),
                             AnimatorParameter::Bool("Shoot"), AnimatorParameter::Trigger("Jump")};
    definition.states = {StateOf("A"), StateOf("B")};
    definition.transitions = {{false, "A", "B", {std::move(condition)}, {}, true}};
    return definition;
}

struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    // Runs before the single frame of the test; it changes parameters only and leaves the move to
    // B to the transition.
    std::function<void(Animator&)> set;
    bool taken;
};

class ConditionTest : public AnimationFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TransitionIsTakenExactlyWhenTheConditionHolds) {
    Animator& animator = AnimatorWith(OneTransition(GetParam().condition));
    GetParam().set(animator);
    Frames(1);
    EXPECT_EQ(animator.IsInState("B"), GetParam().taken);
}

// For rows that test a parameter's default value.
const auto nothing = [](Animator&) {};

// Rows come in pairs around the limit of a mode. Greater is strict, so 0.5 against 0.5 is not
// taken. With "Count" at its default of 2, Greater 1 holds, Equals 3 fails and NotEquals 2 fails.
// The last row sets the trigger by the hash of its name, which must reach the same parameter as
// the name does.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(
        ConditionCase{"FloatAbove",
                      {AnimatorConditionMode::Greater, "Speed", 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.6f); },
                      true},
        ConditionCase{"FloatAtThreshold",
                      {AnimatorConditionMode::Greater, "Speed", 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.5f); },
                      false},
        ConditionCase{"FloatBelow", {AnimatorConditionMode::Less, "Speed", 0.5f}, nothing, true},
        ConditionCase{"FloatNotBelow",
                      {AnimatorConditionMode::Less, "Speed", 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 1.0f); },
                      false},
        ConditionCase{"IntDefaultAbove", {AnimatorConditionMode::Greater, "Count", 1.0f}, nothing, true},
        ConditionCase{"IntEquals",
                      {AnimatorConditionMode::Equals, "Count", 3.0f},
                      [](Animator& a) { a.SetInteger("Count", 3); },
                      true},
        ConditionCase{"IntNotEqual", {AnimatorConditionMode::Equals, "Count", 3.0f}, nothing, false},
        ConditionCase{"IntNotEquals",
                      {AnimatorConditionMode::NotEquals, "Count", 2.0f},
                      [](Animator& a) { a.SetInteger("Count", 1); },
                      true},
        ConditionCase{
            "IntEqualsSoNotNotEquals", {AnimatorConditionMode::NotEquals, "Count", 2.0f}, nothing, false},
        ConditionCase{"BoolTrue",
                      {AnimatorConditionMode::True, "Shoot", 0.0f},
                      [](Animator& a) { a.SetBool("Shoot", true); },
                      true},
        ConditionCase{"BoolStillFalse", {AnimatorConditionMode::True, "Shoot", 0.0f}, nothing, false},
        ConditionCase{"BoolFalse", {AnimatorConditionMode::False, "Shoot", 0.0f}, nothing, true},
        ConditionCase{"TriggerSet",
                      {AnimatorConditionMode::Trigger, "Jump", 0.0f},
                      [](Animator& a) { a.SetTrigger("Jump"); },
                      true},
        ConditionCase{"TriggerSetAndReset",
                      {AnimatorConditionMode::Trigger, "Jump", 0.0f},
                      [](Animator& a) {
                          // Both calls come before the frame, so the transition finds no trigger
                          // to use.
                          a.SetTrigger("Jump");
                          a.ResetTrigger("Jump");
                      },
                      false},
        ConditionCase{"TriggerById",
                      {AnimatorConditionMode::Trigger, "Jump", 0.0f},
                      [](Animator& a) { a.SetTrigger(Animator::StringToHash("Jump")); },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// Idle -> Aim on the trigger "Aim" and the bool "Armed"; any state -> Control on "Control".
AnimatorControllerDefinition CameraLike() {
    AnimatorControllerDefinition definition;
    definition.name = "Rig";
    definition.parameters = {AnimatorParameter::Trigger("Aim"), AnimatorParameter::Bool("Armed"),
                             AnimatorParameter::Trigger("Control"), AnimatorParameter::Trigger("Special")};
    definition.states = {StateOf("Idle"), StateOf("Aim"), StateOf("Control"), StateOf("Special")};
    // The last field says whether the transition may re-enter the state it leads to: "Special" may
    // restart itself, "Control" may not. The any-state entries leave the source name empty.
    definition.transitions = {
        {true, "", "Control", {{AnimatorConditionMode::Trigger, "Control", 0.0f}}, {}, false},
        {true, "", "Special", {{AnimatorConditionMode::Trigger, "Special", 0.0f}}, {}, true},
        {false,
         "Idle",
         "Aim",
         {{AnimatorConditionMode::Trigger, "Aim", 0.0f}, {AnimatorConditionMode::True, "Armed", 0.0f}},
         {},
         true}};
    return definition;
}

class TriggerTest : public AnimationFixture {};

TEST_F(TriggerTest, TheTransitionThatUsesATriggerConsumesIt) {
    Animator& animator = AnimatorWith(CameraLike());
    animator.SetBool("Armed", true);
    animator.SetTrigger("Aim");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Aim"));
    EXPECT_FALSE(animator.IsTriggerSet("Aim"));
}

// A transition with two conditions needs both at once. While "Armed" is false the trigger is
// neither used nor dropped, so arming the unit three frames later is enough to reach "Aim" without
// setting the trigger again.
TEST_F(TriggerTest, ATriggerWaitsUntilATransitionCanUseIt) {
    Animator& animator = AnimatorWith(CameraLike());
    animator.SetTrigger("Aim");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.IsTriggerSet("Aim"));

    animator.SetBool("Armed", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Aim"));
    EXPECT_FALSE(animator.IsTriggerSet("Aim"));
}

TEST_F(TriggerTest, AnAnyStateTransitionLeavesWhateverStatePlays) {
    Animator& animator = AnimatorWith(CameraLike());
    // Puts the animator in a state that has no transition of its own, so only an any-state
    // transition can lead out of it.
    animator.Play("Aim");
    animator.SetTrigger("Special");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Special"));
    animator.SetTrigger("Control");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Control"));
}

TEST_F(TriggerTest, AnAnyStateTransitionToItselfRestartsOnlyWhenAllowed) {
    Animator& animator = AnimatorWith(CameraLike());
    animator.Play("Special");
    // Two frames bring "Special" to 0.5, so a time of 0 after the next frame can only come from a
    // restart.
    Frames(2);
    animator.SetTrigger("Special");
    Frames(1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f) << "re-entered Special";
    EXPECT_FALSE(animator.IsTriggerSet("Special"));

    animator.Play("Control");
    Frames(2);
    // "Control" has played to 0.5 here. The refused transition lets the third frame count as
    // usual, 0.5 + 0.25 = 0.75, and leaves the trigger set.
    animator.SetTrigger("Control");
    Frames(1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f) << "Control may not re-enter itself";
    EXPECT_TRUE(animator.IsTriggerSet("Control"));
}

TEST_F(TriggerTest, OneTransitionPerFrame) {
    AnimatorControllerDefinition definition = CameraLike();
    // The way back holds as soon as "Armed" is true, so a frame that chained transitions would
    // pass through "Aim" and end in "Idle". The first check would then fail.
    definition.transitions.push_back(
        {false, "Aim", "Idle", {{AnimatorConditionMode::True, "Armed", 0.0f}}, {}, true});
    Animator& animator = AnimatorWith(definition);
    animator.SetBool("Armed", true);
    animator.SetTrigger("Aim");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Aim"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

class ExitTimeTest : public AnimationFixture {};

TEST_F(ExitTimeTest, ATransitionWithOnlyAnExitTimeLeavesWhenTheStateHasPlayedThatFar) {
    AnimatorControllerDefinition definition;
    definition.name = "Once";
    definition.states = {StateOf("Intro", false), StateOf("Loop")};
    // An empty condition list is allowed because an exit time is given. Two frames reach 0.5, and
    // the third reaches 0.75 and leaves.
    definition.transitions = {{false, "Intro", "Loop", {}, 0.75f, true}};
    Animator& animator = AnimatorWith(definition);
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Intro"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Loop"));
}

TEST_F(ExitTimeTest, OnALoopingStateAMissedExitPointWaitsForTheNextCycle) {
    AnimatorControllerDefinition definition;
    definition.name = "Cycle";
    definition.parameters = {AnimatorParameter::Bool("Done")};
    definition.states = {StateOf("Walk"), StateOf("Stop")};
    definition.transitions = {
        {false, "Walk", "Stop", {{AnimatorConditionMode::True, "Done", 0.0f}}, 0.5f, true}};
    Animator& animator = AnimatorWith(definition);
    // The state is at 0.75, past its exit point of 0.5, before "Done" becomes true. The time of a
    // looping state counts on beyond 1, so the next chance is at 1.5, three frames later.
    Frames(3);
    animator.SetBool("Done", true);
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Walk")) << "at 1.25 the point 1.5 is still ahead";
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Stop"));
}

class PlaybackTest : public AnimationFixture {
protected:
    // Has no transitions, so a state changes only through Play, a new controller or a transition
    // that a test adds. "Speed" defaults to 1 rather than 0, which lets tests tell a restored
    // default from a value read as zero.
    AnimatorControllerDefinition Unit() {
        AnimatorControllerDefinition definition;
        definition.name = "Unit";
        definition.parameters = {AnimatorParameter::Float("Speed", 1.0f), AnimatorParameter::Trigger("Die")};
        definition.states = {StateOf("Movement"), StateOf("Work", true, 2.0f), StateOf("Patrol")};
        return definition;
    }
};

TEST_F(PlaybackTest, PlayJumpsToTheNamedStateFromItsStart) {
    Animator& animator = AnimatorWith(Unit());
    Frames(1);
    animator.Play("Work");
    // Checked before any frame runs, as Play switches at once. The frame after it adds 0.25 s of 2
    // s, which is 0.125.
    EXPECT_TRUE(animator.IsInState("Work"));
    EXPECT_EQ(animator.CurrentStateName(), "Work");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f) << "a 2 s state";
}

TEST_F(PlaybackTest, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    Animator& animator = AnimatorWith(Unit());
    animator.Play("Shooting");
    // The animator stays in its default state, and the log names both the object and the
    // controller.
    EXPECT_TRUE(animator.IsInState("Movement"));
    EXPECT_TRUE(log.Contains("Animator on 'Unit': controller 'Unit' has no state 'Shooting'"));
}

TEST_F(PlaybackTest, SwappingTheControllerStartsItAfresh) {
    Animator& animator = AnimatorWith(Unit());
    animator.SetFloat("Speed", 0.0f);
    // No transition uses "Die", so it is still set when the controller is swapped.
    animator.SetTrigger("Die");
    animator.Play("Patrol");
    Frames(1);

    // The second controller has the same parameter names, so old values could have been carried
    // over by name. The checks show that they are not: "Speed" is back at 1, and the trigger is
    // cleared.
    AnimatorControllerDefinition other = Unit();
    other.name = "Variant";
    other.defaultState = "Work";
    animator.SetController(AnimatorController::Create(other));
    EXPECT_TRUE(animator.IsInState("Work"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
    EXPECT_FALSE(animator.IsTriggerSet("Die"));
}

TEST_F(PlaybackTest, SpeedScalesPlaybackAndUnscaledAnimatorsIgnoreTheTimeScale) {
    Animator& fast = AnimatorWith(Unit(), "Fast");
    fast.SetSpeed(2.0f);
    Animator& menu = AnimatorWith(Unit(), "Menu");
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // At double speed the first animator covers 0.25 x 2 = 0.5, while the other reaches 0.25.
    Frames(1);
    EXPECT_FLOAT_EQ(fast.NormalizedTime(), 0.5f);

    // With the scale at 0 the fast animator stays at 0.5; the one on unscaled time still gains
    // 0.25 and arrives at 0.5 too.
    world.GetTime().SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(fast.NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(menu.NormalizedTime(), 0.5f);
}

TEST_F(PlaybackTest, ADisabledAnimatorHoldsStillAndKeepsItsTriggers) {
    AnimatorControllerDefinition definition = Unit();
    definition.transitions = {
        {true, "", "Patrol", {{AnimatorConditionMode::Trigger, "Die", 0.0f}}, {}, true}};
    Animator& animator = AnimatorWith(definition);
    Frames(1);
    animator.SetEnabled(false);
    // Set while the animator is off: parameters are still accepted, but the transition waits for
    // the first frame after it is switched on again.
    animator.SetTrigger("Die");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Movement"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);

    animator.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Patrol"));
}

TEST_F(PlaybackTest, AMissingOrMistypedParameterIsLoggedOnceAndReadsAsZero) {
    Animator& animator = AnimatorWith(Unit());
    animator.SetFloat("Seed", 2.0f);
    animator.SetFloat("Seed", 3.0f);
    // "Speed" is a float, so this write is refused, and the value read below is still its default
    // of 1.
    animator.SetBool("Speed", true);
    // Reading the unknown name gives 0 and adds no line, as "Seed" was already reported by the
    // first write. Three uses of it leave one entry in the log.
    EXPECT_FLOAT_EQ(animator.GetFloat("Seed"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
    EXPECT_THAT(log.Lines(),
                ::testing::ElementsAre(
                    "Animator on 'Unit': controller 'Unit' has no parameter 'Seed'",
                    "Animator on 'Unit': parameter 'Speed' of controller 'Unit' is a float, not a bool"));
}

// Does without the fixture because that one adds the AnimationSystem. The failure in OnEnable is
// caught and logged, so AddComponent returns normally and the test can look for the message.
TEST(AnimatorWithoutSystem, IsAnErrorNamingTheMissingSystem) {
    // Created before the world so that it is already listening when the component is enabled, and
    // it outlives the world as well.
    LogCapture log;
    World world;
    GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Soldier");
    object.AddComponent<Animator>();
    EXPECT_TRUE(
        log.Contains("Animator.OnEnable failed on 'Soldier': Services::Require: no engine::AnimationSystem"));
}

}  // namespace
}  // namespace engine

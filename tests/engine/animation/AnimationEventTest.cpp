/*
 * Checks when an Animator raises the events of its states and who receives them. Weapon registers
 * for "Shoot" and notes frame numbers; as frames last a quarter second, a one-second state
 * advances by 0.25 per frame, and the number of a frame tells how far the state had played. A
 * receiver is tied to the component that registered it, and an event left without one is reported
 * in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Destroy.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using testing::AnimationFixture;
using ::testing::ElementsAre;
using testing::StateOf;

// Notes the frame of every shot the animation asks for.
class Weapon : public Component {
public:
    std::vector<std::uint64_t> shots;

protected:
    // The Animator must already be on the object when this runs, because it is looked up and used
    // straight away.
    void Awake() override {
        GetComponent<Animator>()->RegisterAnimationEvent(
            *this, "Shoot", [this] { shots.push_back(GetServices().GetTime().FrameCount()); });
    }
};

// "Shooting" is a one-second loop that shoots at its start and half way; "Reload" plays once.
AnimatorControllerDefinition Shooter() {
    AnimatorState shooting = StateOf("Shooting");
    shooting.events = {{0.0f, "Shoot"}, {0.5f, "Shoot"}};
    AnimatorState reload = StateOf("Reload", false);
    reload.events = {{0.5f, "Shoot"}, {1.0f, "Eject"}};
    AnimatorControllerDefinition definition;
    definition.name = "Shooter";
    definition.states = {shooting, reload};
    return definition;
}

class AnimationEventTest : public AnimationFixture {
protected:
    AnimationEventTest()
        : animator(AnimatorWith(Shooter(), "Soldier")),
          weapon(animator.GetGameObject().AddComponent<Weapon>()) {}

    // Declared before weapon: members are built in this order, and weapon is added to the
    // animator's object.
    Animator& animator;
    Weapon& weapon;
};

TEST_F(AnimationEventTest, ALoopingStateRaisesItsEventsAtTheirTimesEveryCycle) {
    Frames(9);
    // Quarter-second frames: the start (frame 1), 0.5 (frame 2), then every half second.
    EXPECT_THAT(weapon.shots, ElementsAre(1u, 2u, 4u, 6u, 8u));
}

TEST_F(AnimationEventTest, AStatePlayedOnceRaisesEachEventOnce) {
    // Played before the first frame, so the shot at the start of "Shooting" is not raised.
    // "Reload" reaches 0.5 in frame 2, and eight frames are twice its length.
    animator.Play("Reload");
    // An empty receiver is enough to keep "Eject" from being logged as unheard.
    animator.RegisterAnimationEvent(weapon, "Eject", [] {});
    Frames(8);
    EXPECT_THAT(weapon.shots, ElementsAre(2u));
}

TEST_F(AnimationEventTest, NoEventWhileTheAnimatorIsOff) {
    Frames(1);
    animator.SetEnabled(false);
    // Frames 2 to 5 pass with the animator off; it then goes on from 0.25 and reaches 0.5 in frame
    // 6.
    Frames(4);
    animator.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(weapon.shots, ElementsAre(1u, 6u)) << "time stood still at 0.25 while off";
}

TEST_F(AnimationEventTest, AnEventWithoutReceiverIsLoggedOnce) {
    animator.Play("Reload");
    Frames(8);
    EXPECT_THAT(
        log.Lines(),
        ElementsAre("Animator on 'Soldier': animation event 'Eject' of state 'Reload' has no receiver"));
}

TEST_F(AnimationEventTest, AReceiverEndsWithTheComponentThatRegisteredIt) {
    Frames(1);
    // The reference must not be used once the component is gone, so the test looks at the log
    // instead of the shots.
    Destroy(weapon);
    // Gone at the end of frame 2; the next shot is due at frame 4.
    Frames(3);
    EXPECT_TRUE(log.Contains("animation event 'Shoot' of state 'Shooting' has no receiver"));
}

TEST_F(AnimationEventTest, EveryReceiverOfTheNameIsCalledInRegistrationOrder) {
    std::vector<int> calls;
    animator.RegisterAnimationEvent(weapon, "Shoot", [&calls] { calls.push_back(1); });
    animator.RegisterAnimationEvent(animator, "Shoot", [&calls] { calls.push_back(2); });
    Frames(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_THAT(weapon.shots, ElementsAre(1u));
}

}  // namespace
}  // namespace engine

/*
 * Checks how a randomizer gives a model's animator one of several controllers and a varied speed,
 * or holds it still for a start delay. The fixture builds the model inactive, fills in the
 * controllers and the delay, then activates it, and the tests read the result from the animator
 * after stepping frames. Draws come from the world's generator, which a test can reseed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlefield/animation/RandomizeAnimator.h"
#include "tests/battlefield/animation/UnitAnimationFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

engine::AnimatorControllerHandle HandleOf(std::shared_ptr<const engine::AnimatorController> controller) {
    engine::AnimatorControllerHandle handle;
    // The name is read before the pointer is moved into the handle; after the move the parameter
    // is empty.
    handle.path = controller->Name() + ".json";
    handle.asset = std::move(controller);
    return handle;
}

class RandomizeAnimatorTest : public AnimationWorldFixture {
protected:
    // An animator playing "Own", randomised from `count` controllers "C0", "C1", ...
    RandomizeAnimator& Randomized(std::size_t count, float startDelay = 0.0f) {
        engine::GameObject& model = InactiveRoot(Root("Model"));
        animator = &model.AddComponent<engine::Animator>(SoldierController("Own"));
        RandomizeAnimator& randomizer = AddInjected<RandomizeAnimator>(model, world.GetRandom());
        randomizer.SetAnimator(animator);
        for (std::size_t i = 0; i < count; ++i) {
            randomizer._controllers.push_back(HandleOf(SoldierController("C" + std::to_string(i))));
        }
        randomizer.animatorStartDelay = startDelay;
        // Activation comes last, so the component wakes with its animator, controllers and delay
        // already set.
        model.SetActive(true);
        return randomizer;
    }

    engine::Animator* animator = nullptr;
};

TEST_F(RandomizeAnimatorTest, TheControllerIsDrawnFromAllButTheLastAndTheSpeedVariesByAFifth) {
    std::set<std::string> chosen;
    std::set<float> speeds;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        world.GetRandom().SetSeed(seed);
        Randomized(3);
        Frames(1);
        chosen.insert(animator->Controller()->Name());
        speeds.insert(animator->Speed());
        EXPECT_GE(animator->Speed(), 0.8f);
        EXPECT_LE(animator->Speed(), 1.2f);
    }
    EXPECT_THAT(chosen, ::testing::ElementsAre("C0", "C1"));
    // More than 30 distinct speeds from 40 seeds leaves room for nine repeats, but not for a
    // constant speed.
    EXPECT_GT(speeds.size(), 30u);
}

TEST_F(RandomizeAnimatorTest, OneControllerIsAlwaysChosenAndNoneKeepsTheAnimatorsOwn) {
    struct Case {
        std::size_t count;
        const char* expected;
    };
    for (const Case c : {Case{1, "C0"}, Case{0, "Own"}}) {
        Randomized(c.count);
        Frames(1);
        EXPECT_EQ(animator->Controller()->Name(), c.expected) << c.count;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RandomizeAnimatorTest, AStartDelayHoldsTheAnimatorStillThenPlaysItAtSpeedOne) {
    Randomized(2, 2.0f);
    Frames(1);
    EXPECT_EQ(animator->Speed(), 0.0f);
    Frames(38);  // 1.95 s
    EXPECT_EQ(animator->Speed(), 0.0f);
    // 1 + 38 + 2 frames of 0.05 s make 2.05 s, just past the delay of 2 s.
    Frames(2);
    EXPECT_EQ(animator->Speed(), 1.0f);
}

TEST_F(RandomizeAnimatorTest, TheStartDelayRunsOnScaledTime) {
    Randomized(2, 2.0f);
    world.GetTime().SetTimeScale(0.0f);
    // A hundred frames are 5 s of unscaled time, so a delay that ignored the time scale would have
    // ended here.
    Frames(100);
    EXPECT_EQ(animator->Speed(), 0.0f);
    world.GetTime().SetTimeScale(1.0f);
    Frames(41);
    EXPECT_EQ(animator->Speed(), 1.0f);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing

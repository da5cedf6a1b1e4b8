/*
 * Checks which world a tween belongs to. MakeCurrent puts a world's scheduler and tween runner in
 * place until the returned guard goes out of scope, and tweens of plain values go to whichever
 * runner is current. Tweens of a transform go to the world of its object instead. The tests step
 * two worlds separately to show that neither drives the other's tweens.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/scene/World.h"
#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Tweens a value from 0 to 1 over a second, from its Start.
class Tweening : public Component {
public:
    explicit Tweening(float& value) : value(value) {}

protected:
    // Runs within a step of the component's own world, which is current then, so the tween needs
    // no world named.
    void Start() override {
        Tween::Value(0.0f, 1.0f, 1.0f, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }

private:
    float& value;
};

TEST(CurrentWorld, MakingAWorldCurrentSetsItsSchedulerAndTweenRunnerTogetherAndNests) {
    World first;
    World second;
    EXPECT_EQ(CurrentScheduler(), nullptr);
    EXPECT_EQ(CurrentTweenRunner(), nullptr);
    {
        const auto outer = first.MakeCurrent();
        EXPECT_EQ(CurrentScheduler(), &first.GetScheduler());
        EXPECT_EQ(CurrentTweenRunner(), &first.GetTweenRunner());
        {
            const auto inner = second.MakeCurrent();
            EXPECT_EQ(CurrentScheduler(), &second.GetScheduler());
            EXPECT_EQ(CurrentTweenRunner(), &second.GetTweenRunner());
        }
        // The end of the inner scope brings back the first world, not null.
        EXPECT_EQ(CurrentScheduler(), &first.GetScheduler());
        EXPECT_EQ(CurrentTweenRunner(), &first.GetTweenRunner());
    }
    EXPECT_EQ(CurrentScheduler(), nullptr);
    EXPECT_EQ(CurrentTweenRunner(), nullptr);
}

TEST(CurrentWorld, ATweenMadeForOneWorldNeverRunsInAnother) {
    // The older world steps while a newer one exists, which is where an ambient runner went wrong.
    World older;
    World newer;
    float olderValue = 0.0f;
    float newerValue = 0.0f;
    older.GetSceneManager().StartScene().CreateRoot("Tweening").AddComponent<Tweening>(olderValue);
    {
        const auto current = newer.MakeCurrent();
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { newerValue = v; }).SetEase(Ease::Linear);
    }
    // This step runs Start, which makes the older world's tween. The newer world has not been
    // stepped yet.
    older.Step();
    EXPECT_EQ(older.GetTweenRunner().ActiveCount(), 1u);
    EXPECT_EQ(newer.GetTweenRunner().ActiveCount(), 1u);

    newer.Step(30);
    // The first frame left the older tween at 0, and 30 frames of the other world have not moved
    // it.
    EXPECT_EQ(olderValue, 0.0f);
    // 30 frames of 1/60 s are half of the one-second tween, which linear easing turns into 0.5.
    EXPECT_NEAR(newerValue, 0.5f, 1e-4f);
    older.Step(30);
    EXPECT_NEAR(olderValue, 0.5f, 1e-4f);
    EXPECT_NEAR(newerValue, 0.5f, 1e-4f);
}

TEST(CurrentWorld, ATweenOfAnObjectPlaysInTheObjectsWorldWhicheverIsCurrent) {
    World home;
    World elsewhere;
    GameObject& drone = home.GetSceneManager().StartScene().CreateRoot("Drone");
    // No world is current here, so the tween can only find its runner through the transform.
    Tween::Move(drone.GetTransform(), {6.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    {
        const auto current = elsewhere.MakeCurrent();
        Tween::Scale(drone.GetTransform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    }
    EXPECT_EQ(home.GetTweenRunner().ActiveCount(), 2u);
    EXPECT_EQ(elsewhere.GetTweenRunner().ActiveCount(), 0u);
    home.Step(30);
    // Half way through, the position is 3 of 6, and the scale has gone from 1 to 2 on its way to
    // 3.
    EXPECT_NEAR(drone.GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(drone.GetTransform().LocalScale().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
